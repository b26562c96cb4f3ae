// A line's rotation in whole degrees, as the next-line step tells horizontal from vertical text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/line_spacing.h"

namespace {

TEST(LineSpacing, RotationRoundsToTheNearestWholeDegreeAndTurnsNegativesRound) {
  struct Case {
    double degrees;
    int whole;
  };
  for (const Case c : {Case{0, 0}, Case{0.49, 0}, Case{89.6, 90}, Case{90, 90}, Case{15, 15}, Case{-0.3, 0},
                       Case{-90, 271}, Case{-1.6, 359}, Case{359.6, 360}, Case{180, 180}}) {
    EXPECT_EQ(RotationInWholeDegrees(c.degrees * M_PI / 180), c.whole) << c.degrees;
  }
}

TEST(LineSpacing, ARotationNoDrawingHoldsCountsAsNone) {
  EXPECT_EQ(RotationInWholeDegrees(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(RotationInWholeDegrees(1e300), 0);
}

}  // namespace
