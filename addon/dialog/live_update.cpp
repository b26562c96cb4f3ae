// The live coupling of the panel and the drawing: every change of the text line, and every
// property the panel sets, is written into the object in hand at once.
#include "dialog/dialog_toolbar.h"
#include "dialog/text_line.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/write_text.h"
#include "resources/resource_ids.h"

void CZendryDlg::OnTextLineChange() {
  // Breaks of a pasted text: a space in a single-line object, the paragraph code in an MTEXT.
  ReplaceControlCharacters(*m_editText, CurrentText.className == "AcDbMText" ? QStringLiteral("\\P") : QStringLiteral(" "));
  // What the code page cannot hold stays in the line as the host's escape.
  EscapeUnencodableCharacters(*m_editText);
  ApplyToEntity();
  if (m_wndToolBar != nullptr) m_wndToolBar->EnableButton(ID_UNDO, true);
  if (m_pHistory != nullptr) m_pHistory->Record(m_strText);  // the line as ApplyToEntity read it
}

void CZendryDlg::ApplyToEntity() {
  DoDataExchange(true);
  CurrentText.text = m_strText;
  ApplyStateToEntity(PanelState{m_styleId, m_strOffsetX, m_strOffsetY});
}

void CZendryDlg::WriteTextString(const std::string& text) {
  DoDataExchange(true);
  CurrentText.text = m_strText;
  WriteTextStringToEntity(text);
}

bool CZendryDlg::EraseIfEmpty(const ads_name entity) { return ::EraseIfEmpty(entity, m_strText); }
