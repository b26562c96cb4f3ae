#pragma once
// Numbers typed into the panel's boxes, read and written the way the C run-time library does it,
// with the full stop as the decimal separator whatever the user's regional settings.

#include <string>
#include <string_view>

// As atof: leading white space, an optional sign, digits with an optional full stop (and an
// exponent), ending at the first other character; nothing readable gives 0.
double TextToReal(std::string_view text);

// As atoi: leading white space, an optional sign, the run of decimal digits; nothing readable
// gives 0. A run too large for a 32-bit integer gives the largest (or smallest) one.
int TextToInt(std::string_view text);

// Fixed notation with the fewest decimals that read back as the same number ("2.5", "0.8",
// "3"), whatever the drawing's display precision.
std::string FormatShortest(double value);

// As "%f": fixed notation with six decimals.
std::string FormatFixed(double value);

// Drops every character after the first one that follows the full stop ("4.279000" -> "4.2");
// the digits are cut, not rounded. A text without a full stop is returned unchanged.
std::string CutAfterFirstDecimal(std::string text);
