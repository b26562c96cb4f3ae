/*
 * Computes where a character's label stands in the grid and what it says, from the arguments and
 * the header's constants alone.
 */
#include "symbols/symbol_grid_layout.h"

#include <cstdio>

GridPlace SymbolGridPlace(int code, double originX, double originY) {
  // Subtracting the first code's column makes code 32 start column 0. Code 65 gives column 4 - 2 =
  // 2 and row 1, so from origin (0, 0) it stands at (-480, -520).
  const int column = code / GRID_CODES_PER_COLUMN - GRID_FIRST_CODE / GRID_CODES_PER_COLUMN;
  const int row = code % GRID_CODES_PER_COLUMN;
  return {originX - GRID_X_OFFSET + GRID_PITCH * column, originY - GRID_Y_OFFSET - GRID_PITCH * (row + 1)};
}

std::string SymbolCodeText(int code) {
  char text[8];
  // Four percent signs print two; a three-digit code makes five characters and the zero, within
  // the eight bytes.
  std::snprintf(text, sizeof text, "%%%%%03d", code);
  return text;
}
