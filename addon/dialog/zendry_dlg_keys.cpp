// What the panel does with the events it sees before delivery: keys act when they are released
// (a held key does nothing until then), wherever the focus is in the panel.
#include <QKeyEvent>

#include "dialog/clipboard_text_watch.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "resources/resource_ids.h"

bool CZendryDlg::PreTranslateMessage(const QEvent& event) {
  // A release that ran its command goes no further: the command may hide the panel and take the
  // focus with it, and the release passing on to the panel would then run the command again.
  bool ranCommand = false;
  if (event.type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (!key.isAutoRepeat()) {
      if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) ranCommand = Route(Notify::Command, ID_NEXT_LINE);
      switch (key.key()) {
        case Qt::Key_F12:
          EndKeepingDrawing();
          ranCommand = true;
          break;
        case Qt::Key_F4:
          ranCommand = Route(Notify::Command, ID_EDIT_ANOTHER);
          break;
        case Qt::Key_F5:
          ranCommand = Route(Notify::Command, ID_NEW_ENTRY);
          break;
        default:
          break;
      }
    }
  }
  UpdateToolState();
  return ranCommand;
}

void CZendryDlg::UpdateToolState() {
  UpdateCapsIndicator();
  UpdateNumIndicator();
  UpdateLayoutIndicator();
  if (m_wndToolBar == nullptr) return;
  const bool selected = m_editText->textCursor().hasSelection();
  for (const int id : {ID_CUT, ID_COPY, ID_TOGGLE_CASE, ID_SWITCH_LAYOUT}) m_wndToolBar->EnableButton(id, selected);
  if (m_clipboard->CanRead()) m_wndToolBar->EnableButton(ID_PASTE, m_clipboard->HoldsText());
}
