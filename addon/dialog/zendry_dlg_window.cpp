// The panel's window: layout on resize, the size grip, its place on the screen.
#include <QResizeEvent>
#include <QSizeGrip>

#include "dialog/saved_dialog_rect.h"
#include "dialog/zendry_dlg.h"

void CZendryDlg::resizeEvent(QResizeEvent* event) {
  CAcUiDialog::resizeEvent(event);
  LayOut(event->size().width(), event->size().height());
}

// Only the edit line stretches with the window; the three indicators keep their size and follow
// the bottom right corner. They are 35 wide and start 36 apart: at a client width of 400 they
// begin at 283, 319 and 355, the last ending 10 short of the edge.
void CZendryDlg::LayOut(int clientWidth, int clientHeight) {
  m_editText->setGeometry(10, 50, clientWidth - 20, 30);
  m_lblCaps->setGeometry(clientWidth - 117, clientHeight - 22, 35, 14);
  m_lblNum->setGeometry(clientWidth - 81, clientHeight - 22, 35, 14);
  m_lblLayout->setGeometry(clientWidth - 45, clientHeight - 22, 35, 14);
  m_sizeGrip->move(clientWidth - m_sizeGrip->width(), clientHeight - m_sizeGrip->height());
  update();
}

void CZendryDlg::RestoreWindowRect() {
  const SavedRect& saved = SavedDialogRect;
  if (saved.left == 0 && saved.top == 0 && saved.right == 0 && saved.bottom == 0) return;
  // Where the panel opens when nothing is saved: over the middle of its owner.
  QRect frame = frameGeometry();
  if (!testAttribute(Qt::WA_Moved) && parentWidget() != nullptr) {
    frame.moveCenter(parentWidget()->window()->frameGeometry().center());
  }
  // Edges are left plus width because QRect::right() is one less than that.
  int left = frame.left();
  int top = frame.top();
  int right = frame.left() + frame.width();
  int bottom = frame.top() + frame.height();
  // Each edge falls back on its own: a zero keeps the default edge worked out above.
  if (saved.left != 0) left = saved.left;
  if (saved.top != 0) top = saved.top;
  if (saved.right != 0) right = saved.right;
  if (saved.bottom != 0) bottom = saved.bottom;
  // The saved edges enclose the frame, while resize() takes the size without it. Edges 100 and 500
  // with 16 of frame give a width of 384.
  const int frameWidth = frameGeometry().width() - width();
  const int frameHeight = frameGeometry().height() - height();
  move(left, top);
  resize(right - left - frameWidth, bottom - top - frameHeight);
}

void CZendryDlg::SaveWindowRect() {
  const QRect frame = frameGeometry();
  SavedDialogRect = SavedRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}
