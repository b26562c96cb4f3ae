/*
 * Swallows both Enter keys and turns Escape into a close of the dialog, letting other events
 * through. As a child of the line, the filter is deleted with it.
 */
#include "dialog/text_line_keys.h"

#include <QKeyEvent>
#include <QWidget>

TextLineKeys::TextLineKeys(QWidget& line, QWidget& dialog) : QObject(&line), m_dialog(dialog) {
  line.installEventFilter(this);
}

bool TextLineKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    case Qt::Key_Escape:
      m_dialog.close();
      return true;
    default:
      return false;
  }
}
