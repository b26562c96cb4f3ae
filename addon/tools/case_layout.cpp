#include "tools/case_layout.h"

std::string MapByTables(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  for (char& c : out) {
    if (const auto p = from.find(c); p != std::string_view::npos) {
      c = to[p];
    } else if (const auto q = to.find(c); q != std::string_view::npos) {
      c = from[q];
    }
  }
  return out;
}

std::string ToggleCase(std::string_view text) { return MapByTables(text, CASE_LOWER, CASE_UPPER); }

std::string SwitchLayout(std::string_view text) { return MapByTables(text, LAYOUT_LATIN, LAYOUT_CYRILLIC); }
