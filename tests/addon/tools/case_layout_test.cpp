/*
 * Checks the conversions for text typed in the wrong case or on the wrong keyboard layout, on
 * Windows-1251 bytes. ToggleCase and SwitchLayout convert a whole string, MapByTables shows the
 * lookup in a pair of tables, and ConvertSelection applies a given conversion to part of a text
 * while keeping the selection.
 */
#include "tools/case_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/cp1251_literal.h"
#include "tools/text_selection.h"
#include "case_name.h"

namespace {

struct Conversion {
  std::string_view input;
  std::string_view expected;
};
// Prints only the input, through CaseName, since the raw code page bytes are not valid UTF-8.
void PrintTo(const Conversion& c, std::ostream* out) { *out << CaseName(c.input); }

class ToggleCaseTest : public testing::TestWithParam<Conversion> {};

TEST_P(ToggleCaseTest, SwapsLettersAndKeepsEverythingElse) {
  EXPECT_EQ(ToggleCase(GetParam().input), GetParam().expected);
}

// The letters ё and Ё stay as they are, like digits and punctuation. Codes get no special
// treatment either: the C of "%%C" changes case like any other letter.
INSTANTIATE_TEST_SUITE_P(Cases, ToggleCaseTest,
                         testing::Values(Conversion{"Hello Мир"_cp1251, "hELLO мИР"_cp1251},
                                         Conversion{"ЙЦУКЕН qwerty"_cp1251, "йцукен QWERTY"_cp1251},
                                         Conversion{"0123 ,.;:!?-+ ёЁ"_cp1251, "0123 ,.;:!?-+ ёЁ"_cp1251},
                                         Conversion{"%%C"_cp1251, "%%c"_cp1251},
                                         Conversion{"", ""}));

class SwitchLayoutTest : public testing::TestWithParam<Conversion> {};

TEST_P(SwitchLayoutTest, TypesTheSameKeysOnTheOtherLayout) {
  EXPECT_EQ(SwitchLayout(GetParam().input), GetParam().expected);
}

// Direction is decided for each character, not for the whole word, so the same call turns Latin
// into Russian and back. In "%%C" the result looks the same but ends in the Cyrillic letter.
INSTANTIATE_TEST_SUITE_P(
    Words, SwitchLayoutTest,
    testing::Values(Conversion{"Ghbdtn"_cp1251, "Привет"_cp1251}, Conversion{"Руддщ"_cp1251, "Hello"_cp1251},
                    Conversion{"ghbdtn vbh."_cp1251, "привет мирю"_cp1251},
                    Conversion{"привет мирю"_cp1251, "ghbdtn vbh."_cp1251},
                    Conversion{"%%C"_cp1251, "%%С"_cp1251}));

// Punctuation keys that carry Russian letters convert, while "?", "`", "~", digits, the space and
// ё have no counterpart and come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    SingleKeys, SwitchLayoutTest,
    testing::Values(Conversion{".", "ю"_cp1251}, Conversion{"/", "."}, Conversion{",", "б"_cp1251},
                    Conversion{"<", "Б"_cp1251}, Conversion{">", "Ю"_cp1251}, Conversion{";", "ж"_cp1251},
                    Conversion{"'", "э"_cp1251}, Conversion{"\"", "Э"_cp1251}, Conversion{"[", "х"_cp1251},
                    Conversion{"{", "Х"_cp1251}, Conversion{"]", "ъ"_cp1251}, Conversion{"}", "Ъ"_cp1251},
                    Conversion{":", "Ж"_cp1251}, Conversion{"ю"_cp1251, "."}, Conversion{"б"_cp1251, ","},
                    Conversion{"?", "?"}, Conversion{"`", "`"}, Conversion{"~", "~"}, Conversion{"5", "5"},
                    Conversion{" ", " "}, Conversion{"ё"_cp1251, "ё"_cp1251}));

// A character in both tables, or a slip in one of them, shows as a character that does not come
// back after two conversions. Only "/" may not: it shares the Russian full stop with ".".
TEST(ConversionTables, TwoConversionsGiveEveryCharacterBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    EXPECT_EQ(ToggleCase(ToggleCase(c)), c) << "byte " << byte;
    // "/" becomes ".", and the second conversion turns "." into "ю", so the slash is lost.
    if (c != "/") {
      EXPECT_EQ(SwitchLayout(SwitchLayout(c)), c) << "byte " << byte;
    }
  }
}

// In the first call "a" gives "x" and "b" gives "y" from its first position. "c" is missing from
// the from table but stands third in the other one, so it maps backwards to the third character
// there, "b".
TEST(MapByTables, SearchesTheFromTableFirstAndTakesFirstOccurrences) {
  // "a" is in both tables: the from table wins. "b" occurs twice in from: the first counts.
  EXPECT_EQ(MapByTables("abc", "abb", "xyc"), "xyb");
  // A character found in neither table passes through unchanged.
  EXPECT_EQ(MapByTables("q", "abb", "xyc"), "q");
}

struct SelectionCase {
  std::string_view text;
  std::size_t start;
  // One past the last selected character: 4 to 7 in "abc def" selects "def".
  std::size_t end;
  std::string_view expected;
  std::size_t expectedStart;
  std::size_t expectedEnd;
};
// Start and end are printed too, because four rows share the text "abc def".
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << CaseName(c.text) << '_' << c.start << '_' << c.end; }

class ConvertSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(ConvertSelectionTest, ConvertsOnlyTheSelectedCharacters) {
  const auto& c = GetParam();
  const SelectedText result = ConvertSelection({std::string(c.text), c.start, c.end}, ToggleCase);
  EXPECT_EQ(result.text, c.expected);
  EXPECT_EQ(result.start, c.expectedStart);
  EXPECT_EQ(result.end, c.expectedEnd);
}

// Positions beyond the text are cut to its length: 2 to 99 in "abc" becomes 2 to 3, and 50 to 99
// becomes the empty range 3 to 3, which converts nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, ConvertSelectionTest,
                         testing::Values(SelectionCase{"abc def", 4, 7, "abc DEF", 4, 7},
                                         SelectionCase{"abc def", 0, 7, "ABC DEF", 0, 7},
                                         SelectionCase{"abc def", 3, 3, "abc def", 3, 3},
                                         SelectionCase{"abc def", 1, 2, "aBc def", 1, 2},
                                         SelectionCase{"abc", 2, 99, "abC", 2, 3},
                                         SelectionCase{"abc", 50, 99, "abc", 3, 3}));

}  // namespace
