#pragma once
// Menu resources: each menu holds one popup; item ids travel as QAction::data().

#include <QMenu>
#include <memory>
#include <span>
#include <string_view>

struct MenuItemResource {
  int id;                 // 0 for a separator
  std::string_view text;  // Windows-1251
};

struct MenuResource {
  int id;
  std::string_view popupTitle;  // Windows-1251
  std::span<const MenuItemResource> items;
};

// The menu with that number, its popup at position 0; null when there is no such menu.
std::unique_ptr<QMenu> LoadMenuResource(int id);

// The menu's popup at `position`, or null.
QMenu* SubMenu(const QMenu* menu, int position);

// The item with command id `id` anywhere in the menu, or null.
QAction* FindMenuItem(const QMenu* menu, int id);
