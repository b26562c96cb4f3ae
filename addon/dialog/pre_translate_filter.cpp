#include "dialog/pre_translate_filter.h"

#include <QApplication>

#include "dialog/zendry_dlg.h"

PreTranslateFilter::PreTranslateFilter(CZendryDlg& dialog) : QObject(&dialog), m_dialog(dialog) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool PreTranslateFilter::eventFilter(QObject* watched, QEvent* event) {
  if (m_busy || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  if (widget != &m_dialog && !m_dialog.isAncestorOf(widget)) return false;
  // A key event passes up from the focus control to the dialog; it is looked at once, on its
  // way to the control that has the focus.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const QWidget* focus = QApplication::focusWidget();
    if (widget != (focus != nullptr ? focus : &m_dialog)) return false;
  }
  m_busy = true;
  const bool handled = m_dialog.PreTranslateMessage(*event);
  m_busy = false;
  return handled;
}
