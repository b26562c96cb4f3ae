// How the panel ends: Cancel gives the object in hand its old text back, the close box and F12
// keep the new one; a free-standing text left empty is erased.
#include <QCloseEvent>

#include "dialog/saved_dialog_rect.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/double_click_launch.h"
#include "resources/resource_ids.h"

void CZendryDlg::closeEvent(QCloseEvent* event) {
  // The edited text becomes the one the cancel restores, so the drawing keeps it.
  CurrentText.originalText = CurrentText.text;
  CAcUiDialog::closeEvent(event);
}

void CZendryDlg::OnCancel() {
  WriteTextString(CurrentText.originalText);
  CurrentText.text = CurrentText.originalText;
  // The text the object now holds decides whether it stays.
  m_strText = CurrentText.originalText;
  if (!CurrentText.inDimension) EraseIfEmpty(CurrentText.entityName);
  CurrentText.nested = false;
  CurrentText.inDimension = false;
  DoubleClickLaunch = 0;
  SaveWindowRect();
  CAcUiDialog::OnCancel();
}

void CZendryDlg::EndKeepingDrawing() {
  DoDataExchange(true);
  if (!CurrentText.inDimension) EraseIfEmpty(CurrentText.entityName);
  CurrentText.nested = false;
  CurrentText.inDimension = false;
  DoubleClickLaunch = 0;
  EndDialog(F12_RESULT);
}
