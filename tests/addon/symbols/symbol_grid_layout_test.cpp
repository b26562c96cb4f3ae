/*
 * Checks where a character code's label is placed in the symbol grid and how the code is written
 * as text. Codes fill columns of sixteen from top to bottom, then move right, and the whole grid
 * shifts with the given origin.
 */
#include "symbols/symbol_grid_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

struct GridCase {
  int code;
  double originX, originY;
  double x, y;
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.code << " from " << c.originX << "," << c.originY; }

class SymbolGridPlaceTest : public testing::TestWithParam<GridCase> {};

TEST_P(SymbolGridPlaceTest, LiesInItsColumnAndRow) {
  const GridCase& c = GetParam();
  // Column is (code - 32) / 16 and row is the remainder, five units apart, starting at -490,-515.
  // For 139 the difference is 107, so column 6 and row 11 give -460,-570.
  const GridPlace place = SymbolGridPlace(c.code, c.originX, c.originY);
  EXPECT_DOUBLE_EQ(place.x, c.x);
  EXPECT_DOUBLE_EQ(place.y, c.y);
}

// The corners of the grid from the origin, and the same grid moved with a UCS origin.
INSTANTIATE_TEST_SUITE_P(Corners, SymbolGridPlaceTest,
                         testing::Values(GridCase{32, 0, 0, -490, -515}, GridCase{47, 0, 0, -490, -590},
                                         GridCase{48, 0, 0, -485, -515}, GridCase{255, 0, 0, -425, -590},
                                         GridCase{139, 0, 0, -460, -570}, GridCase{32, 100, 50, -390, -465},
                                         GridCase{255, 100, 50, -325, -540}));

TEST(SymbolGridTest, EveryCodeHasAPlaceOfItsOwnInsideTheZoomWindow) {
  std::set<std::pair<double, double>> places;
  for (int code = GRID_FIRST_CODE; code <= GRID_LAST_CODE; ++code) {
    const GridPlace place = SymbolGridPlace(code, 0, 0);
    places.emplace(place.x, place.y);
    // The window "-500,-500" to "-400,-600" shows each label with its text to the right of it.
    EXPECT_GT(place.x, -500.0) << code;
    EXPECT_LT(place.x, -400.0) << code;
    EXPECT_LT(place.y, -500.0) << code;
    EXPECT_GT(place.y, -600.0) << code;
  }
  // The set merges equal places, so two codes on one spot would lower the count; 224 is 14 columns
  // of 16.
  EXPECT_EQ(places.size(), 224u);
}

TEST(SymbolGridTest, CodeTextsKeepThreeDigits) {
  // Codes below 100 need the leading zero.
  EXPECT_EQ(SymbolCodeText(32), "%%032");
  EXPECT_EQ(SymbolCodeText(65), "%%065");
  EXPECT_EQ(SymbolCodeText(139), "%%139");
  EXPECT_EQ(SymbolCodeText(255), "%%255");
}

}  // namespace
