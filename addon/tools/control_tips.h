#pragma once
// The tooltips of the panel's boxes and buttons below the toolbar, in the order the panel adds
// them to its tooltip control.

#include <string_view>

#include "tools/cp1251_literal.h"

struct ControlTip {
  int controlId;
  std::string_view text;  // Windows-1251
};

inline constexpr ControlTip CONTROL_TIPS[] = {
    {8019, "Смещение по Х"_cp1251},  // the Cyrillic Х, as the box has always been labelled
    {8020, "Смещение по Y"_cp1251},
    {8022, "Установка смещения для строки"_cp1251},
    {8087, "Смещение в обратную сторону"_cp1251},
    {8004, "Стиль"_cp1251},
    {8005, "Высота букв"_cp1251},
    {8006, "Ширина букв"_cp1251},
    {8007, "Наклон букв"_cp1251},
    {8008, "Поворот текста"_cp1251},
    {8062, "Вывод римских цифр"_cp1251},
    {8056, "Ввод арабских цифр от 0 - 100"_cp1251},
};
