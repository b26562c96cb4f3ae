#include "tools/permitted_chars.h"

#include "tools/cp1251.h"

bool IsCharPermitted(std::string_view allowed, char32_t typed) {
  if (typed == CHAR_BACKSPACE || typed == CHAR_SPACE || allowed.empty()) return true;
  const int byte = UnicodeToCp1251(typed);
  return byte >= 0 && allowed.find(static_cast<char>(byte)) != std::string_view::npos;
}
