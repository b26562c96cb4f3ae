#include "tools/roman.h"

#include "tools/text_numbers.h"

namespace {

struct RomanDigit {
  int value;
  std::string_view letters;
};

constexpr RomanDigit ROMAN_DIGITS[] = {
    {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
};

}  // namespace

std::string RomanNumeral(int n) {
  std::string numeral;
  for (const auto& digit : ROMAN_DIGITS) {
    for (; n >= digit.value; n -= digit.value) numeral += digit.letters;
  }
  return numeral;
}

RomanInsertion RomanForBox(std::string_view boxText) {
  const int n = TextToInt(boxText);
  if (n > ROMAN_LIMIT) return {RomanInsertion::Outcome::Refuse, {}};
  if (n <= 0) return {RomanInsertion::Outcome::Nothing, {}};
  return {RomanInsertion::Outcome::Insert, "%%O%%U" + RomanNumeral(n) + "%%u%%o"};
}
