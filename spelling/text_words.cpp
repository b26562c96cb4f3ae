#include "spelling/text_words.h"

#include "spelling/keyboard_layout.h"

namespace spelling {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// The length of a symbol code at `i` ("%%" then three digits or one character; "%%%" is a
// percent sign), 0 when there is none.
std::size_t SymbolCodeAt(std::u16string_view text, std::size_t i) {
  if (text.substr(i, 2) != u"%%") return 0;
  if (i + 4 < text.size() && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) && IsDigit(text[i + 4])) return 5;
  return i + 2 < text.size() ? 3 : 2;
}

// The length of a backslash code at `i`: an escape of a character, a one-letter switch, or a
// code with an argument up to its semicolon.
std::size_t BackslashCodeAt(std::u16string_view text, std::size_t i) {
  if (text[i] != u'\\') return 0;
  if (i + 1 >= text.size()) return 1;
  const char16_t code = text[i + 1];
  if ((code == u'U' || code == u'u') && i + 6 < text.size() && text[i + 2] == u'+') {
    std::size_t length = 3;
    while (length < 7 && IsHexDigit(text[i + length])) ++length;
    return length;
  }
  if ((code == u'M' || code == u'm') && i + 2 < text.size() && text[i + 2] == u'+') {
    std::size_t length = 3;
    while (length < 8 && i + length < text.size() && IsHexDigit(text[i + length])) ++length;
    return length;
  }
  switch (code) {
    case u'A': case u'C': case u'c': case u'F': case u'f': case u'H': case u'h': case u'Q': case u'q':
    case u'T': case u't': case u'W': case u'w': case u'S': case u'p': {
      const auto end = text.find(u';', i + 2);
      return end == std::u16string_view::npos ? 2 : end + 1 - i;
    }
    default:
      return 2;  // \P, \L, \l, \O, \o, \K, \k, \X, \~, \\, \{, \}
  }
}

// Characters that may stand in a word: letters, apostrophes and hyphens inside words, and the
// keys of either layout (a Russian word typed on the Latin layout brings [ ] ; ' , . along).
bool IsRunChar(char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'-' || c == u'\'' || IsLayoutKey(c); }

}  // namespace

bool IsLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
         (c >= 0x0400 && c <= 0x04FF);
}

std::vector<TextRun> FindWordRuns(std::u16string_view text) {
  std::vector<TextRun> runs;
  std::size_t i = 0;
  while (i < text.size()) {
    if (const std::size_t code = SymbolCodeAt(text, i); code > 0) {
      i += code;
      continue;
    }
    if (const std::size_t code = BackslashCodeAt(text, i); code > 0) {
      i += code;
      continue;
    }
    if (!IsRunChar(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool letter = false;
    bool digit = false;
    while (i < text.size() && IsRunChar(text[i]) && SymbolCodeAt(text, i) == 0) {
      letter = letter || IsLetter(text[i]);
      digit = digit || IsDigit(text[i]);
      ++i;
    }
    if (letter && !digit) runs.push_back({start, i - start});
  }
  return runs;
}

}  // namespace spelling
