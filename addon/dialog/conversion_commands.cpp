// Letter case and keyboard layout of the text line's selection. The whole line is written back
// at once, which is not a change of the line: the command applies and records by itself.
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "resources/resource_ids.h"
#include "tools/case_layout.h"
#include "tools/text_selection.h"

namespace {

void ConvertSelectionOfLine(CZendryDlg& dialog, std::string (*convert)(std::string_view)) {
  dialog.DoDataExchange(true);
  const QTextCursor selection = dialog.m_editText->textCursor();
  const SelectedText line{dialog.m_strText, static_cast<std::size_t>(selection.selectionStart()),
                          static_cast<std::size_t>(selection.selectionEnd())};
  const SelectedText converted = ConvertSelection(line, convert);
  dialog.m_strText = converted.text;
  dialog.DoDataExchange(false);
  // The converted characters stay selected, so the command can be given again at once.
  QTextCursor kept = dialog.m_editText->textCursor();
  kept.setPosition(static_cast<int>(converted.start));
  kept.setPosition(static_cast<int>(converted.end), QTextCursor::KeepAnchor);
  dialog.m_editText->setTextCursor(kept);
  dialog.ApplyToEntity();
  if (dialog.m_pHistory != nullptr) dialog.m_pHistory->Record(dialog.m_strText);
  if (dialog.m_wndToolBar != nullptr) dialog.m_wndToolBar->EnableButton(ID_UNDO, true);
}

}  // namespace

void CZendryDlg::OnToggleCase() { ConvertSelectionOfLine(*this, ToggleCase); }

void CZendryDlg::OnSwitchLayout() { ConvertSelectionOfLine(*this, SwitchLayout); }
