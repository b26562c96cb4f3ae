#include "tools/plain_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Codes that carry a value up to the next semicolon.
bool TakesValue(char code) { return std::strchr("fFHWQTACcp", code) != nullptr; }

// Codes of one letter that switch underline, overline or strike-through.
bool IsToggle(char code) { return std::strchr("LlOoKkX", code) != nullptr; }

std::size_t SkipPastSemicolon(std::string_view text, std::size_t at) {
  const std::size_t end = text.find(';', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

// A stacked fraction "\S1^2;" or "\S1#2;" or "\S1/2;" as "1/2".
std::size_t AppendStack(std::string& out, std::string_view text, std::size_t at) {
  const std::size_t end = std::min(text.find(';', at), text.size());
  for (std::size_t i = at; i < end; ++i) {
    const char c = text[i];
    out.push_back(c == '^' || c == '#' ? '/' : c);
  }
  return end < text.size() ? end + 1 : end;
}

}  // namespace

std::string PlainMTextText(std::string_view contents) {
  std::string out;
  out.reserve(contents.size());
  std::size_t i = 0;
  while (i < contents.size()) {
    const char c = contents[i];
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    if (c != '\\' || i + 1 >= contents.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    const char code = contents[i + 1];
    if (code == 'P' || code == '~') {
      out.push_back(' ');
      i += 2;
    } else if (code == '\\' || code == '{' || code == '}') {
      out.push_back(code);
      i += 2;
    } else if (code == 'U' || code == 'M') {
      out.push_back(c);  // the host's character escape, read as the character it stands for
      ++i;
    } else if (code == 'S') {
      i = AppendStack(out, contents, i + 2);
    } else if (TakesValue(code)) {
      i = SkipPastSemicolon(contents, i + 2);
    } else if (IsToggle(code)) {
      i += 2;
    } else {
      out.push_back(code);
      i += 2;
    }
  }
  return out;
}
