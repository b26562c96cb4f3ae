#pragma once
// Roman numerals for the numbers 1 to 100, written between the host's overline and underline
// switches as drawings mark them.

#include <string>
#include <string_view>

#include "tools/cp1251_literal.h"

inline constexpr int ROMAN_LIMIT = 100;
inline constexpr std::string_view ROMAN_LIMIT_MESSAGE = "Число не должно превышать 100"_cp1251;

// Subtractive notation (4 IV, 9 IX, 40 XL, 90 XC) for 1 <= n <= ROMAN_LIMIT.
std::string RomanNumeral(int n);

// What the ">>" button does with the text of the number box. The box is emptied in every case.
struct RomanInsertion {
  enum class Outcome {
    Insert,   // `text` replaces the selection of the text line
    Refuse,   // the number is above the limit: ROMAN_LIMIT_MESSAGE is shown, the line is untouched
    Nothing,  // no number (0, zeros, blanks or a negative): the line is untouched
  };
  Outcome outcome = Outcome::Nothing;
  std::string text;
};

// The box is read as atoi reads it: leading blanks, then the digit run; a run too long for a
// 32-bit integer is above the limit.
RomanInsertion RomanForBox(std::string_view boxText);
