#include "dialog/dialog_toolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "dialog/control_id.h"
#include "resources/pictures.h"
#include "resources/resource_ids.h"
#include "resources/toolbar.h"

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
  auto* menu = new QMenu(button);
  connect(menu, &QMenu::aboutToShow, this, [this, id] { emit dropDown(id); });
  connect(menu, &QMenu::triggered, this, [this](QAction* item) { emit commandTriggered(item->data().toInt()); });
  button->setMenu(menu);
  button->setPopupMode(QToolButton::MenuButtonPopup);
}

void CDialogToolBar::EnableButton(int id, bool enable) {
  if (QAction* action = Button(id)) action->setEnabled(enable);
}

void CDialogToolBar::CheckButton(int id, bool check) {
  QAction* action = Button(id);
  if (action == nullptr) return;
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
