#include "tools/toolbar_tips.h"

#include "tools/cp1251_literal.h"

namespace {

struct ToolbarTip {
  int commandId;
  std::string_view text;
};

constexpr ToolbarTip TOOLBAR_TIPS[] = {
    {8009, "Копировать"_cp1251},
    {8010, "Вырезать"_cp1251},
    {8013, "Вставить"_cp1251},
    {8017, "Шрифт qpx.shx"_cp1251},
    {8024, "Перенос строки"_cp1251},
    {8027, "Помощь"_cp1251},
    {8029, "F5-Новая запись"_cp1251},
    {8031, "Юстировка левая"_cp1251},
    {8032, "Юстировка центр"_cp1251},
    {8034, "Юстировка правая"_cp1251},
    {8066, "F4-Редактирование"_cp1251},
    {8068, "Отмена"_cp1251},
    {8072, "Регистр букв"_cp1251},
    {8076, "Кирилица/Латинский"_cp1251},  // the button's name as the panel has always spelt it
    {8088, "Копирование строки"_cp1251},
    {32850, "Возврат"_cp1251},
    {32851, "Таблица символов текущего шрифта"_cp1251},
};

}  // namespace

std::string_view ToolbarTipText(int commandId) {
  for (const ToolbarTip& tip : TOOLBAR_TIPS) {
    if (tip.commandId == commandId) return tip.text;
  }
  return {};
}
