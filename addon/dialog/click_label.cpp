/*
 * Emits clicked for a left-button release that lands inside the label's own rectangle.
 */
#include "dialog/click_label.h"

#include <QMouseEvent>

void CClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
