#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/control_tips.h"
#include "tools/cp1251.h"
#include "tools/tip_request.h"
#include "tools/toolbar_tips.h"

namespace {

std::u16string FromCodePage(std::string_view text) {
  std::u16string wide;
  for (const char c : text) wide.push_back(Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return wide;
}

int NoWindowIsAsked(void*) {
  ADD_FAILURE() << "a command id was taken for a window";
  return 0;
}

// A buffer full of garbage, as the toolbar hands it over.
template <typename Char>
struct TipBuffer {
  Char text[TIP_TEXT_CAPACITY];
  TipBuffer() { std::fill(std::begin(text), std::end(text), Char{'#'}); }
};

std::u16string WideAnswer(const TipTool& tool, const ControlIdOfWindow& controlIdOf = NoWindowIsAsked) {
  TipBuffer<char16_t> buffer;
  AnswerTipRequest(tool, controlIdOf, buffer.text);
  return buffer.text;
}

TEST(ToolbarTips, EveryButtonIsNamedInTheWideAnswer) {
  const std::pair<int, std::u16string_view> buttons[] = {
      {8010, u"Вырезать"},          {8009, u"Копировать"},
      {8013, u"Вставить"},          {8031, u"Юстировка левая"},
      {8032, u"Юстировка центр"},   {8034, u"Юстировка правая"},
      {8072, u"Регистр букв"},      {8076, u"Кирилица/Латинский"},
      {8068, u"Отмена"},            {32850, u"Возврат"},
      {8017, u"Шрифт qpx.shx"},     {32851, u"Таблица символов текущего шрифта"},
      {8088, u"Копирование строки"}, {8024, u"Перенос строки"},
      {8066, u"F4-Редактирование"}, {8029, u"F5-Новая запись"},
      {8027, u"Помощь"},
  };
  for (const auto& [id, text] : buttons) {
    EXPECT_EQ(WideAnswer({static_cast<std::uintptr_t>(id), false}), text) << id;
  }
}

TEST(ToolbarTips, TheAnsiAnswerIsTheCodePageBytes) {
  TipBuffer<char> buffer;
  AnswerTipRequest({8068, false}, NoWindowIsAsked, buffer.text);
  EXPECT_STREQ(buffer.text, "\xCE\xF2\xEC\xE5\xED\xE0");
}

TEST(ToolbarTips, AnyOtherIdGetsTheEmptyText) {
  // 8001 is Enter's command and 8019 a box below the toolbar: neither is a toolbar button.
  // 0x10000 + 8068 must not be taken for 8068.
  for (const std::uintptr_t id : {0u, 1u, 8001u, 8019u, 8028u, 32852u, 65535u, 0x10000u + 8068u}) {
    EXPECT_EQ(WideAnswer({id, false}), u"") << id;
    TipBuffer<char> ansi;
    AnswerTipRequest({id, false}, NoWindowIsAsked, ansi.text);
    EXPECT_STREQ(ansi.text, "") << id;
  }
}

TEST(TipRequest, AWindowIsAnsweredByItsControlId) {
  int undoButton = 0;
  int unnamedWidget = 0;
  std::vector<void*> asked;
  const ControlIdOfWindow controlIdOf = [&](void* window) {
    asked.push_back(window);
    return window == &undoButton ? 8068 : 0;
  };
  EXPECT_EQ(WideAnswer({reinterpret_cast<std::uintptr_t>(&undoButton), true}, controlIdOf), u"Отмена");
  EXPECT_EQ(WideAnswer({reinterpret_cast<std::uintptr_t>(&unnamedWidget), true}, controlIdOf), u"");
  EXPECT_EQ(asked, (std::vector<void*>{&undoButton, &unnamedWidget}));
}

TEST(WriteTipText, CutsToTheBufferAndTerminatesBothForms) {
  for (const std::size_t length : {0u, 1u, 78u, 79u, 80u, 200u}) {
    const std::string text(length, '\xC0');  // the Cyrillic А
    const std::size_t kept = std::min<std::size_t>(length, TIP_TEXT_CAPACITY - 1);

    TipBuffer<char> ansi;
    WriteTipText(text, ansi.text);
    EXPECT_EQ(std::string(ansi.text), text.substr(0, kept)) << length;

    TipBuffer<char16_t> wide;
    WriteTipText(text, wide.text);
    EXPECT_EQ(std::u16string(wide.text), std::u16string(kept, u'А')) << length;
  }
}

TEST(ControlTips, EveryControlInThePanelsOrderWithItsText) {
  const std::pair<int, std::u16string_view> expected[] = {
      {8019, u"Смещение по Х"},
      {8020, u"Смещение по Y"},
      {8022, u"Установка смещения для строки"},
      {8087, u"Смещение в обратную сторону"},
      {8004, u"Стиль"},
      {8005, u"Высота букв"},
      {8006, u"Ширина букв"},
      {8007, u"Наклон букв"},
      {8008, u"Поворот текста"},
      {8062, u"Вывод римских цифр"},
      {8056, u"Ввод арабских цифр от 0 - 100"},
  };
  ASSERT_EQ(std::size(CONTROL_TIPS), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(CONTROL_TIPS[i].controlId, expected[i].first) << i;
    EXPECT_EQ(FromCodePage(CONTROL_TIPS[i].text), expected[i].second) << i;
  }
  // The X box ends in the Cyrillic letter, the Y box in the Latin one.
  EXPECT_EQ(FromCodePage(CONTROL_TIPS[0].text).back(), u'\u0425');
  EXPECT_EQ(CONTROL_TIPS[1].text.back(), 'Y');
}

}  // namespace
