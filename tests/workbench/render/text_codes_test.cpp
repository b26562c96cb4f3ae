// The codes of single-line text as a table: what each string draws, character by character,
// with overline (^) and underline (_) marks and font numbers (#nnn).
#include <gtest/gtest.h>

#include "workbench/render/TextCodes.h"
#include "workbench/render/Utf8Text.h"

namespace {

using wb::render::CodePage;
using wb::render::TextItem;

// "c" plain, "c^" overlined, "c_" underlined, "c^_" both, "#nnn" a font number; one per item.
std::string describe(const std::vector<TextItem>& items)
{
    // Marks come in a fixed order, overline before underline, so an item with both reads "^_"
    // whichever was switched on first.
    std::string out;
    for (const TextItem& item : items) {
        if (!out.empty())
            out += ' ';
        // A negative font code means an ordinary character. For a font number the number is shown
        // in place of its character, so the table does not depend on what the code page makes of
        // it.
        if (item.fontCode >= 0)
            out += "#" + std::to_string(item.fontCode);
        else
            out += wb::render::encodeUtf8(std::u32string(1, item.ch));
        if (item.overline)
            out += '^';
        if (item.underline)
            out += '_';
    }
    return out;
}

// The first field doubles as the test's name, so it has to be unique and hold only letters, digits
// and underscores.
struct Case {
    const char* what;
    const char* text;
    const char* drawn;
};

class TextCodesDraw : public testing::TestWithParam<Case> {};

TEST_P(TextCodesDraw, AsTheHostFamilyDoes)
{
    const CodePage cp1251("ANSI_1251");
    EXPECT_EQ(describe(wb::render::decodeTextCodes(GetParam().text, cp1251)), GetParam().drawn) << GetParam().text;
}

// Toggles draw nothing themselves and only mark the items after them, up to the second toggle or
// the end of the text. Codes take a fixed number of digits: "%%0651" is font number 65 and then a
// plain 1, "\U+0416a" is one character and then an a. With too few digits, or a number above 255,
// the code stays as text, while "%%000" vanishes. The byte 0xFF is not valid UTF-8 and becomes
// U+FFFD, written as EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Codes, TextCodesDraw,
    testing::Values(
        Case{"plain", "Ab", "A b"},
        Case{"signs", "%%d%%p%%c", "° ± ⌀"},
        Case{"signs_in_capitals", "%%D%%P%%C", "° ± ⌀"},
        Case{"percent", "5%%%", "5 %"},
        Case{"single_percent", "5%", "5 %"},
        Case{"overline_pair", "a%%ob%%Oc", "a b^ c"},
        Case{"underline_pair", "a%%ub%%uc", "a b_ c"},
        Case{"nested_toggles", "%%o%%uab%%u%%o", "a^_ b^_"},
        Case{"crossed_toggles", "%%oa%%ub%%oc%%u", "a^ b^_ c_"},
        Case{"unpaired_overline_runs_to_the_end", "a%%obc", "a b^ c^"},
        Case{"unpaired_underline_at_the_end", "ab%%u", "a b"},
        Case{"toggles_around_codes", "%%u%%d%%139%%u", "°_ #139_"},
        Case{"roman_numeral", "%%O%%UVII%%u%%o", "V^_ I^_ I^_"},
        Case{"percent_percent_at_the_end", "ab%%", "a b % %"},
        Case{"lone_percent_percent", "%%", "% %"},
        Case{"font_number", "%%065", "#65"},
        Case{"font_number_in_cyrillic", "%%192", "#192"},
        Case{"lowest_font_number_draws_nothing", "a%%000b", "a b"},
        Case{"first_font_number", "%%001", "#1"},
        Case{"highest_font_number", "%%255", "#255"},
        Case{"above_255_is_text", "%%256", "% % 2 5 6"},
        Case{"two_digits_are_text", "%%25", "% % 2 5"},
        Case{"two_digits_then_letter", "%%25x", "% % 2 5 x"},
        Case{"four_digits_take_three", "%%0651", "#65 1"},
        Case{"unknown_letter_stands_for_itself", "%%v%%x", "v x"},
        Case{"unicode_escape", "\\U+0416a", "Ж a"},
        Case{"unicode_escape_lower_case", "\\u+00b0", "°"},
        Case{"short_unicode_escape_is_text", "\\U+04", "\\ U + 0 4"},
        Case{"lone_backslash", "a\\b", "a \\ b"},
        Case{"backslash_at_the_end", "a\\", "a \\"},
        Case{"cyrillic", "Жёлтый", "Ж ё л т ы й"},
        Case{"malformed_utf8", "a\xff", "a \xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// A font number keeps what it stands for in the code page, for fonts indexed by character.
TEST(TextCodes, FontNumberCarriesItsCodePageCharacter)
{
    // Byte 192 is the Cyrillic capital A in code page 1251 and a Latin A with grave in 1252. The
    // two letters expected below look alike but differ: the first is Cyrillic, the second, from
    // 65, is Latin.
    const auto cp1251 = wb::render::decodeTextCodes("%%192%%065", CodePage("ANSI_1251"));
    ASSERT_EQ(cp1251.size(), 2u);
    EXPECT_EQ(cp1251[0].ch, U'А');
    EXPECT_EQ(cp1251[1].ch, U'A');
    const auto cp1252 = wb::render::decodeTextCodes("%%192", CodePage("ANSI_1252"));
    EXPECT_EQ(cp1252.front().ch, U'À');
}

}  // namespace
