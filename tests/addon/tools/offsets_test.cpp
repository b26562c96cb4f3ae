/*
 * Checks how offsets become box text: cut to one decimal, reversed in sign, or left empty when
 * nothing was displaced.
 */
#include "tools/offsets.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatOffset, CutsAfterOneDecimalWithoutRounding) {
  EXPECT_EQ(FormatOffset(2.97), "2.9");
  EXPECT_EQ(FormatOffset(12.345), "12.3");
  EXPECT_EQ(FormatOffset(-7.89), "-7.8");
  // The product is about -4.279, which rounding would show as -4.3; the next one is about -5.99.
  EXPECT_EQ(FormatOffset(2.5 * -1.711428), "-4.2");
  EXPECT_EQ(FormatOffset(3.5 * -1.711428), "-5.9");
  EXPECT_EQ(FormatOffset(0.0), "0.0");
  EXPECT_EQ(FormatOffset(-0.04), "-0.0");
  EXPECT_EQ(FormatOffset(1234567.0), "1234567.0");
}

TEST(ReversedOffsetText, TurnsPositiveNegativeAndAnythingElsePositive) {
  EXPECT_EQ(ReversedOffsetText("12.3"), "-12.3");
  EXPECT_EQ(ReversedOffsetText("-7.8"), "7.8");
  EXPECT_EQ(ReversedOffsetText("2.97"), "-2.9");
  EXPECT_EQ(ReversedOffsetText(""), "0.0");
  EXPECT_EQ(ReversedOffsetText("-"), "0.0");
  EXPECT_EQ(ReversedOffsetText("-0"), "0.0");
  // Reading stops at the second minus, so the value is 1.
  EXPECT_EQ(ReversedOffsetText("1-2"), "-1.0");
  EXPECT_EQ(ReversedOffsetText(ReversedOffsetText("12.3")), "12.3");
}

TEST(MeasuredOffsetText, EmptiesTheBoxForNoDisplacement) {
  // Points (0,0) and (12.345,-7.89).
  EXPECT_EQ(MeasuredOffsetText(12.345 - 0.0), "12.3");
  EXPECT_EQ(MeasuredOffsetText(-7.89 - 0.0), "-7.8");
  EXPECT_EQ(MeasuredOffsetText(5.0 - 5.0), "");
  // A small displacement shows "0.0"; an exact zero gives an empty box.
  EXPECT_EQ(MeasuredOffsetText(0.04), "0.0");
}

}  // namespace
