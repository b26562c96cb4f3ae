#pragma once
// The in-drawing symbol grid: every character code of a font, from 32 to 255, as a label
// "%%nnn" in 14 columns of 16 rows, far below and left of the origin so that it covers nothing
// of the drawing, and the zoom window that shows it.

#include <string>
#include <string_view>

inline constexpr int GRID_FIRST_CODE = 32;
inline constexpr int GRID_LAST_CODE = 255;
inline constexpr int GRID_CODES_PER_COLUMN = 16;
inline constexpr double GRID_PITCH = 5.0;        // between columns and between rows
inline constexpr double GRID_X_OFFSET = 490.0;   // column 0 lies at origin x - 490
inline constexpr double GRID_Y_OFFSET = 510.0;   // row 0 lies one pitch below origin y - 510

// The two corners given to the host's zoom command, in the current UCS.
inline constexpr std::string_view GRID_ZOOM_CORNER_FROM = "-500,-500";
inline constexpr std::string_view GRID_ZOOM_CORNER_TO = "-400,-600";

struct GridPlace {
  double x = 0.0;
  double y = 0.0;
};

// The insertion point of the label of `code` (GRID_FIRST_CODE to GRID_LAST_CODE) for a grid
// placed from the origin (originX, originY).
GridPlace SymbolGridPlace(int code, double originX, double originY);

// "%%" and the code in three digits, leading zeros kept: 65 gives "%%065".
std::string SymbolCodeText(int code);
