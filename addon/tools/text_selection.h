#pragma once
// A text line with its selection, positions counted in bytes (start <= end).

#include <cstddef>
#include <string>
#include <string_view>

struct SelectedText {
  std::string text;
  std::size_t start = 0;
  std::size_t end = 0;
};

// Rewrites only the selected characters, with a conversion that keeps the length (such as
// ToggleCase or SwitchLayout); the selection stays over the converted characters. A selection
// reaching past the text is cut to the text.
SelectedText ConvertSelection(const SelectedText& line, std::string (*convert)(std::string_view));
