/*
 * Answers the tooltip events of a toolbar's buttons: a filter object owned by the toolbar catches
 * each one, has the callback write the text for the button's id, and shows or hides the tip.
 */
#include "dialog/toolbar_tip_requests.h"

#include <QHelpEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <cstdint>

#include "dialog/control_id.h"

ToolbarTipRequests::ToolbarTipRequests(QToolBar& toolbar, AnswerTipTextRequest answer)
    : QObject(&toolbar), m_answer(std::move(answer)) {
  // Only buttons already on the toolbar get the filter, so the toolbar must be loaded first.
  for (QToolButton* button : toolbar.findChildren<QToolButton*>()) button->installEventFilter(this);
}

bool ToolbarTipRequests::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* button = static_cast<QWidget*>(watched);
  // Zeroed for each request, so a callback that writes nothing counts as an empty answer.
  char16_t text[TIP_TEXT_CAPACITY] = {};
  m_answer(TipTool{static_cast<std::uintptr_t>(ControlIdOf(button))}, text);
  if (text[0] == u'\0') {
    QToolTip::hideText();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), QString::fromUtf16(text), button);
  }
  return true;
}
