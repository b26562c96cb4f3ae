#include "resources/menus.h"

#include <QAction>
#include <QList>
#include <array>

#include "resources/resource_ids.h"
#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"

namespace {

constexpr std::array DEFAULT_MENU_ITEMS = {MenuItemResource{ID_MENU_EDIT_TEXT, "Текст/Редактирование"_cp1251}};
constexpr std::array TEXT_MENU_ITEMS = {MenuItemResource{ID_MENU_ZENDRY_TEXT, "Зендри"_cp1251}};
constexpr std::array MTEXT_MENU_ITEMS = {MenuItemResource{ID_MENU_EDIT_TEXT, "Зендри"_cp1251}};

constexpr std::array MENUS = {
    MenuResource{IDR_MENU_DEFAULT, "Зендри"_cp1251, DEFAULT_MENU_ITEMS},
    MenuResource{IDR_MENU_TEXT, "Зендри"_cp1251, TEXT_MENU_ITEMS},
    MenuResource{IDR_MENU_MTEXT, "Зендри"_cp1251, MTEXT_MENU_ITEMS},
};

}  // namespace

std::unique_ptr<QMenu> LoadMenuResource(int id) {
  for (const MenuResource& resource : MENUS) {
    if (resource.id != id) continue;
    auto menu = std::make_unique<QMenu>();
    QMenu* popup = menu->addMenu(QStringFromCp1251(resource.popupTitle));
    for (const MenuItemResource& item : resource.items) {
      if (item.id == 0) {
        popup->addSeparator();
        continue;
      }
      popup->addAction(QStringFromCp1251(item.text))->setData(item.id);
    }
    return menu;
  }
  return nullptr;
}

QMenu* SubMenu(const QMenu* menu, int position) {
  if (menu == nullptr) return nullptr;
  const QList<QAction*> actions = menu->actions();
  if (position < 0 || position >= actions.size()) return nullptr;
  return actions[position]->menu();
}

QAction* FindMenuItem(const QMenu* menu, int id) {
  if (menu == nullptr) return nullptr;
  for (QAction* action : menu->actions()) {
    if (QMenu* popup = action->menu()) {
      if (QAction* found = FindMenuItem(popup, id)) return found;
    } else if (!action->isSeparator() && action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}
