/*
 * Builds one action per command of the resource and keeps the id and action pairs in m_buttons,
 * through which the state calls find their button. A click travels from the action's triggered
 * signal to commandTriggered, while a press on an arrow is caught by the event filter and becomes
 * dropDown. LoadToolBar has to run before the calls that take an id, since an unknown id is
 * silently ignored or answers false.
 */
#include "dialog/dialog_toolbar.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "dialog/control_id.h"
#include "resources/pictures.h"
#include "resources/resource_ids.h"
#include "resources/toolbar.h"

namespace {

// Asks the current style for the arrow's rectangle, so the hit area follows the theme. The
// rectangle and `at` are both in the button's own coordinates.
bool IsOnArrow(const QToolButton& button, QPoint at) {
  QStyleOptionToolButton option;
  option.initFrom(&button);
  option.features = QStyleOptionToolButton::MenuButtonPopup;
  option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
  option.rect = button.rect();
  return button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &button).contains(at);
}

}  // namespace

CDialogToolBar::CDialogToolBar(QWidget* parent) : QToolBar(parent) {
  SetControlId(this, IDW_TOOLBAR);
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

bool CDialogToolBar::LoadToolBar(int id) {
  const ToolbarResource* resource = FindToolbarResource(id);
  if (resource == nullptr) return false;
  setIconSize(QSize(resource->buttonWidth, resource->buttonHeight));
  for (const int command : resource->items) {
    if (command == TOOLBAR_SEPARATOR) {
      addSeparator();
      continue;
    }
    QAction* action = addAction(QIcon(LoadPicture(command)), QString());
    action->setData(command);
    // The id goes on the widget too, because eventFilter sees the button and not its action.
    SetControlId(widgetForAction(action), command);
    connect(action, &QAction::triggered, this, [this, command] { emit commandTriggered(command); });
    m_buttons.emplace_back(command, action);
  }
  return true;
}

void CDialogToolBar::SetButtonDropDown(int id) {
  QAction* action = Button(id);
  auto* button = action != nullptr ? qobject_cast<QToolButton*>(widgetForAction(action)) : nullptr;
  if (button == nullptr) return;
  // The arrow is drawn for a button with a menu; this one never shows, the press is taken first.
  button->setMenu(new QMenu(button));
  button->setPopupMode(QToolButton::MenuButtonPopup);
  button->installEventFilter(this);
}

// Returning true consumes the press, so the button neither opens its empty menu nor triggers its
// command. Presses beside the arrow pass on as ordinary clicks.
bool CDialogToolBar::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QToolButton*>(watched);
  if (button != nullptr && event->type() == QEvent::MouseButtonPress &&
      IsOnArrow(*button, static_cast<QMouseEvent*>(event)->position().toPoint())) {
    emit dropDown(ControlIdOf(button));
    return true;
  }
  return QToolBar::eventFilter(watched, event);
}

void CDialogToolBar::EnableButton(int id, bool enable) {
  if (QAction* action = Button(id)) action->setEnabled(enable);
}

void CDialogToolBar::CheckButton(int id, bool check) {
  QAction* action = Button(id);
  if (action == nullptr) return;
  // Once checkable, the action also flips by itself on a user's click; setChecked does not emit
  // triggered, so no command is sent from here.
  action->setCheckable(true);
  action->setChecked(check);
}

bool CDialogToolBar::IsButtonEnabled(int id) const {
  const QAction* action = Button(id);
  return action != nullptr && action->isEnabled();
}

bool CDialogToolBar::IsButtonChecked(int id) const {
  const QAction* action = Button(id);
  return action != nullptr && action->isChecked();
}

QAction* CDialogToolBar::Button(int id) const {
  for (const auto& [command, action] : m_buttons) {
    if (command == id) return action;
  }
  return nullptr;
}
