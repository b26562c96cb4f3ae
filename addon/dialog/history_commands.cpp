// Undo and redo of the text line: each step shows a whole earlier text, without counting as a
// change, and writes it into the object in hand.
#include <QTextCursor>

#include "dialog/dialog_toolbar.h"
#include "dialog/text_line.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "resources/resource_ids.h"

void CZendryDlg::OnUndo() {
  if (m_pHistory != nullptr) ApplyHistoryStep(m_pHistory->Undo(CurrentText.originalText));
}

void CZendryDlg::OnRedo() {
  if (m_pHistory != nullptr) ApplyHistoryStep(m_pHistory->Redo());
}

void CZendryDlg::ApplyHistoryStep(const TextHistory::Step& step) {
  if (step.text.has_value()) {
    ShowTextLineText(*m_editText, *step.text);
    // Typing goes on at the end of the restored text, not in front of it.
    m_editText->moveCursor(QTextCursor::End);
  }
  if (step.undoEnabled.has_value()) m_wndToolBar->EnableButton(ID_UNDO, *step.undoEnabled);
  if (step.redoEnabled.has_value()) m_wndToolBar->EnableButton(ID_REDO, *step.redoEnabled);
  if (step.apply) ApplyToEntity();
}
