/*
 * Builds Qt menus from constant tables and finds popups and items in them again. LoadMenuResource
 * wraps the entries in one popup under an outer menu and stores each command id in its action;
 * FindMenuItem later reads that id back. The caller owns the outer menu, which owns the popup and
 * its actions, so pointers from SubMenu and FindMenuItem are valid only while it lives.
 */
#include "resources/menus.h"

#include <QAction>
#include <QList>
#include <array>

#include "resources/resource_ids.h"
#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"

namespace {

// Shares its id with the MTEXT item, while the TEXT item has its own; a search for
// ID_MENU_EDIT_TEXT finds nothing in the TEXT menu.
constexpr std::array DEFAULT_MENU_ITEMS = {MenuItemResource{ID_MENU_EDIT_TEXT, "Текст/Редактирование"_cp1251}};
constexpr std::array TEXT_MENU_ITEMS = {MenuItemResource{ID_MENU_ZENDRY_TEXT, "Зендри"_cp1251}};
constexpr std::array MTEXT_MENU_ITEMS = {MenuItemResource{ID_MENU_EDIT_TEXT, "Зендри"_cp1251}};

// Marks a line between groups, so no real command may have the number 0.
constexpr int SEPARATOR = 0;

// Order and grouping on screen follow this table, not the numeric order of the ids.
constexpr std::array SYMBOL_MENU_ITEMS = {
    MenuItemResource{ID_SYMBOL_OVERLINE, "Надчеркивание"_cp1251},
    MenuItemResource{ID_SYMBOL_UNDERLINE, "Подчеркивание"_cp1251},
    MenuItemResource{SEPARATOR, {}},
    MenuItemResource{ID_SYMBOL_SUPERSCRIPT, "Верхний символ"_cp1251},
    MenuItemResource{ID_SYMBOL_SUBSCRIPT, "Нижний символ"_cp1251},
    MenuItemResource{SEPARATOR, {}},
    MenuItemResource{ID_SYMBOL_ARROW_LEFT, "Стрелка влево"_cp1251},
    MenuItemResource{ID_SYMBOL_ARROW_RIGHT, "Стрелка вправо"_cp1251},
    MenuItemResource{ID_SYMBOL_ARROW_UP, "Стрелка вверх"_cp1251},
    MenuItemResource{ID_SYMBOL_ARROW_DOWN, "Стрелка вниз"_cp1251},
    MenuItemResource{SEPARATOR, {}},
    MenuItemResource{ID_SYMBOL_NOT_EQUAL, "Не равно"_cp1251},
    MenuItemResource{ID_SYMBOL_APPROXIMATELY, "Приблизительно"_cp1251},
    MenuItemResource{SEPARATOR, {}},
    MenuItemResource{ID_SYMBOL_NUMBER, "Номер"_cp1251},
    MenuItemResource{ID_SYMBOL_PLUS_MINUS, "Плюс/минус"_cp1251},
    MenuItemResource{ID_SYMBOL_DEGREE, "Градус"_cp1251},
    MenuItemResource{ID_SYMBOL_DIAMETER, "Диаметр"_cp1251},
    MenuItemResource{ID_SYMBOL_CHECK_MARK, "Галочка"_cp1251},
    MenuItemResource{ID_SYMBOL_DIVISION, "Деление"_cp1251},
    MenuItemResource{ID_SYMBOL_INTEGRAL, "Интеграл"_cp1251},
    MenuItemResource{ID_SYMBOL_PRODUCT, "Произведение"_cp1251},
    MenuItemResource{SEPARATOR, {}},
    MenuItemResource{ID_ALL_SYMBOLS_ITEM, "Все символы.."_cp1251},
};

constexpr std::array TAKE_MENU_ITEMS = {
    MenuItemResource{ID_TAKE_COPY, "Копировать из чертежа"_cp1251},
    MenuItemResource{ID_TAKE_CUT, "Вырезать из чертежа"_cp1251},
};

constexpr std::array MENUS = {
    MenuResource{IDR_MENU_DEFAULT, "Зендри"_cp1251, DEFAULT_MENU_ITEMS},
    MenuResource{IDR_MENU_TEXT, "Зендри"_cp1251, TEXT_MENU_ITEMS},
    MenuResource{IDR_MENU_MTEXT, "Зендри"_cp1251, MTEXT_MENU_ITEMS},
    MenuResource{IDR_MENU_SYMBOLS, "QPX", SYMBOL_MENU_ITEMS},
    MenuResource{IDR_MENU_TAKE, "TAKE", TAKE_MENU_ITEMS},
};

}  // namespace

// Scans for the resource, then adds its entries in table order. The texts are stored as
// Windows-1251 bytes and become QStrings only here.
std::unique_ptr<QMenu> LoadMenuResource(int id) {
  for (const MenuResource& resource : MENUS) {
    if (resource.id != id) continue;
    auto menu = std::make_unique<QMenu>();
    QMenu* popup = menu->addMenu(QStringFromCp1251(resource.popupTitle));
    for (const MenuItemResource& item : resource.items) {
      if (item.id == SEPARATOR) {
        popup->addSeparator();
        continue;
      }
      // Without this data FindMenuItem could not recognise the item.
      popup->addAction(QStringFromCp1251(item.text))->setData(item.id);
    }
    return menu;
  }
  return nullptr;
}

// Positions count every action, separators included. A menu from LoadMenuResource has one action,
// so position 0 gives the popup and 1 gives null; a plain item at a valid position also gives
// null.
QMenu* SubMenu(const QMenu* menu, int position) {
  if (menu == nullptr) return nullptr;
  const QList<QAction*> actions = menu->actions();
  if (position < 0 || position >= actions.size()) return nullptr;
  return actions[position]->menu();
}

// Searches depth first and returns the first match. An action that opens a popup is searched
// through but never returned itself, and separators are skipped because their missing data would
// read as 0.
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
