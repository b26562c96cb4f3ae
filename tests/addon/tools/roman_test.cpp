/*
 * Checks the conversion of numbers to Roman numerals and the reading of the number from a box.
 * RomanForBox returns an outcome together with the text to insert, which is empty unless the
 * outcome is Insert.
 */
#include "tools/roman.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

TEST(RomanNumeral, UsesSubtractiveNotation) {
  const std::pair<int, const char*> cases[] = {
      {1, "I"},     {3, "III"},   {4, "IV"},   {5, "V"},    {7, "VII"},        {9, "IX"},
      {14, "XIV"},  {19, "XIX"},  {28, "XXVIII"}, {40, "XL"}, {44, "XLIV"},    {49, "XLIX"},
      {59, "LIX"},  {88, "LXXXVIII"}, {90, "XC"}, {99, "XCIX"}, {100, "C"},
  };
  for (const auto& [n, numeral] : cases) EXPECT_EQ(RomanNumeral(n), numeral) << n;
}

using Outcome = RomanInsertion::Outcome;

struct BoxCase {
  const char* box;
  Outcome outcome;
  const char* text;
};
// The box text names the case, with blanks and signs as hex codes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << CaseName(c.box); }

class RomanForBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(RomanForBoxTest, ReadsTheBoxAndWrapsTheNumeral) {
  const RomanInsertion insertion = RomanForBox(GetParam().box);
  EXPECT_EQ(insertion.outcome, GetParam().outcome);
  EXPECT_EQ(insertion.text, GetParam().text);
}

// Leading blanks and zeros are skipped and reading stops at the first other character, so "1 2"
// gives I. Numbers above 100 are refused, even one too large for a 32-bit int. Zero, negative
// numbers and text without a leading number insert nothing.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RomanForBoxTest,
    testing::Values(BoxCase{"7", Outcome::Insert, "%%O%%UVII%%u%%o"},
                    BoxCase{"100", Outcome::Insert, "%%O%%UC%%u%%o"},
                    BoxCase{"28", Outcome::Insert, "%%O%%UXXVIII%%u%%o"},
                    BoxCase{"05", Outcome::Insert, "%%O%%UV%%u%%o"},
                    BoxCase{" 5", Outcome::Insert, "%%O%%UV%%u%%o"},
                    BoxCase{"1 2", Outcome::Insert, "%%O%%UI%%u%%o"},
                    BoxCase{"101", Outcome::Refuse, ""},
                    BoxCase{"99999999999999", Outcome::Refuse, ""},
                    BoxCase{"0", Outcome::Nothing, ""},
                    BoxCase{"000", Outcome::Nothing, ""},
                    BoxCase{"   ", Outcome::Nothing, ""},
                    BoxCase{"", Outcome::Nothing, ""},
                    BoxCase{"-5", Outcome::Nothing, ""},
                    BoxCase{"x7", Outcome::Nothing, ""}));

TEST(RomanLimitMessage, IsTheRussianTextInTheCodePage) {
  // Compared byte by byte, so saving the message in UTF-8 would fail.
  EXPECT_EQ(ROMAN_LIMIT_MESSAGE,
            "\xD7\xE8\xF1\xEB\xEE \xED\xE5 \xE4\xEE\xEB\xE6\xED\xEE \xEF\xF0\xE5\xE2\xFB\xF8\xE0\xF2\xFC 100");
}

}  // namespace
