#include "tools/offsets.h"

#include <cmath>

#include "tools/text_numbers.h"

std::string FormatOffset(double value) { return CutAfterFirstDecimal(FormatFixed(value)); }

std::string ReversedOffsetText(std::string_view boxText) {
  const double value = TextToReal(boxText);
  return FormatOffset(value > 0 ? -value : std::fabs(value));
}

std::string MeasuredOffsetText(double value) { return value == 0 ? std::string() : FormatOffset(value); }
