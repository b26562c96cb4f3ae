#include "tools/text_selection.h"

#include <algorithm>
#include <utility>

SelectedText ConvertSelection(const SelectedText& line, std::string (*convert)(std::string_view)) {
  const std::size_t end = std::min(line.end, line.text.size());
  const std::size_t start = std::min(line.start, end);
  const std::string_view text(line.text);
  std::string converted(text.substr(0, start));
  converted += convert(text.substr(start, end - start));
  converted += text.substr(end);
  return {std::move(converted), start, end};
}
