#include "tools/text_numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(TextToReal, ReadsAsAtofWithTheFullStop) {
  EXPECT_DOUBLE_EQ(TextToReal("12.345"), 12.345);
  EXPECT_DOUBLE_EQ(TextToReal("  -1.5"), -1.5);
  EXPECT_DOUBLE_EQ(TextToReal("+.5"), 0.5);
  EXPECT_DOUBLE_EQ(TextToReal("1-2"), 1.0);
  EXPECT_DOUBLE_EQ(TextToReal("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(TextToReal("3.75mm"), 3.75);
  EXPECT_DOUBLE_EQ(TextToReal("2e3"), 2000.0);
  for (const char* unreadable : {"", "-", ".", " ", "abc", "-.", "\xCF"}) {
    EXPECT_EQ(TextToReal(unreadable), 0.0) << unreadable;
  }
}

TEST(TextToInt, ReadsAsAtoi) {
  EXPECT_EQ(TextToInt("7"), 7);
  EXPECT_EQ(TextToInt("05"), 5);
  EXPECT_EQ(TextToInt(" \t5"), 5);
  EXPECT_EQ(TextToInt("1 2"), 1);
  EXPECT_EQ(TextToInt("-12x"), -12);
  EXPECT_EQ(TextToInt("+3"), 3);
  EXPECT_EQ(TextToInt("   "), 0);
  EXPECT_EQ(TextToInt(""), 0);
  EXPECT_EQ(TextToInt("x5"), 0);
  EXPECT_EQ(TextToInt("- 5"), 0);
}

TEST(TextToInt, ARunTooLongForThirtyTwoBitsSaturates) {
  EXPECT_EQ(TextToInt("2147483647"), INT_MAX);
  EXPECT_EQ(TextToInt("2147483648"), INT_MAX);
  EXPECT_EQ(TextToInt("99999999999999999999999999"), INT_MAX);
  EXPECT_EQ(TextToInt("-2147483648"), INT_MIN);
  EXPECT_EQ(TextToInt("-99999999999999999999999999"), INT_MIN);
}

TEST(FormatFixed, PrintsSixDecimalsAsPercentF) {
  EXPECT_EQ(FormatFixed(4.279), "4.279000");
  EXPECT_EQ(FormatFixed(-7.89), "-7.890000");
  EXPECT_EQ(FormatFixed(0.0), "0.000000");
  EXPECT_EQ(FormatFixed(1e20), "100000000000000000000.000000");
  EXPECT_EQ(FormatFixed(0.0000004), "0.000000");
  EXPECT_EQ(FormatFixed(0.0000006), "0.000001");
  EXPECT_EQ(FormatFixed(-1.7976931348623157e308).size(), 309u + 1 + 1 + 6);
}

TEST(CutAfterFirstDecimal, KeepsOneCharacterAfterThePoint) {
  EXPECT_EQ(CutAfterFirstDecimal("4.279000"), "4.2");
  EXPECT_EQ(CutAfterFirstDecimal("-5.98"), "-5.9");
  EXPECT_EQ(CutAfterFirstDecimal("3.5"), "3.5");
  EXPECT_EQ(CutAfterFirstDecimal("3."), "3.");
  EXPECT_EQ(CutAfterFirstDecimal("12"), "12");
  EXPECT_EQ(CutAfterFirstDecimal(""), "");
}

}  // namespace
