#include "tools/text_numbers.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace {

// The "C" locale, so that a Russian or German desktop does not turn the full stop into a comma.
class CNumericLocale {
 public:
  CNumericLocale() : m_locale(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {}
  ~CNumericLocale() { freelocale(m_locale); }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;
  locale_t Get() const { return m_locale; }

 private:
  locale_t m_locale;
};

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

double TextToReal(std::string_view text) {
  static const CNumericLocale cLocale;
  const std::string terminated(text);
  return strtod_l(terminated.c_str(), nullptr, cLocale.Get());
}

int TextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) magnitude = limit;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string FormatShortest(double value) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value) {
  char buffer[400];  // the widest double in fixed notation has 309 integer digits
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

std::string CutAfterFirstDecimal(std::string text) {
  const auto point = text.find('.');
  if (point != std::string::npos && point + 2 < text.size()) text.resize(point + 2);
  return text;
}
