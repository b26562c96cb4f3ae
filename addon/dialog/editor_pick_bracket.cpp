#include "dialog/editor_pick_bracket.h"

#include "dialog/zendry_dlg.h"
#include "drawing/write_text.h"

CEditorPickBracket::CEditorPickBracket(CZendryDlg& dialog) : m_dialog(dialog) {
  m_dialog.BeginEditorCommand();
  m_dialog.hide();
}

void CEditorPickBracket::Complete() { m_dialog.CompleteEditorCommand(true); }

void CEditorPickBracket::Reveal() {
  m_dialog.CreateControlTips();
  m_dialog.show();
  // A panel the host has already shown again gets no show event of its own; the text line takes
  // the focus as it does on every showing.
  m_dialog.FocusTextLine();
  RefreshDrawing();
}

void CEditorPickBracket::EndPanel() { m_dialog.EndWithBaseCancel(); }
