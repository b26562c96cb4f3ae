#pragma once
// The names and values under which the add-on registers itself with the host (Windows-1251).

#include <string_view>

#include "tools/cp1251_literal.h"

inline constexpr std::string_view COMMAND_GROUP = "QPX_ZENDRY";
inline constexpr std::string_view COMMAND_GLOBAL_NAME = "CZendry";
inline constexpr std::string_view COMMAND_LOCAL_NAME = "CZD";

inline constexpr std::string_view DEMAND_LOAD_APP_NAME = "ZENDRY";
inline constexpr std::string_view DEMAND_LOAD_DESCRIPTION = "Зендри, текстовый редактор для Автокада"_cp1251;
// Loaded by the host when the command is typed or a load is requested.
inline constexpr int DEMAND_LOAD_REASONS = 12;

inline constexpr std::string_view APP_MENU_NAME = "Зендри"_cp1251;

// What the context menus and the double click queue on the command line.
inline constexpr std::string_view MENU_COMMAND_STRING = "CZendry ";
inline constexpr std::string_view DOUBLE_CLICK_COMMAND_STRING = "_CZD\n";

inline constexpr std::string_view POINT_PROMPT = "\nВыберите точку вставки /<ENTER>-Редактирование текста: "_cp1251;
