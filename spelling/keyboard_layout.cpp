/*
 * Swaps characters between two key tables, where the index of a character in one gives its partner
 * in the other. The tables are held as UTF-16 so that one index is one key.
 */
#include "spelling/keyboard_layout.h"

#include "spelling/utf.h"

namespace spelling {
namespace {

const std::u16string& Latin() {
  static const std::u16string table = Utf16FromUtf8(LATIN_KEYS);
  return table;
}

const std::u16string& Russian() {
  static const std::u16string table = Utf16FromUtf8(RUSSIAN_KEYS);
  return table;
}

}  // namespace

std::u16string SwitchLayout(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (const auto p = Latin().find(c); p != std::u16string::npos) {
      // The index is used unchecked, so both tables must stay equally long: 'q' at 33 gives 'й'.
      c = Russian()[p];
    } else if (const auto q = Russian().find(c); q != std::u16string::npos) {
      c = Latin()[q];
    }
  }
  return out;
}

bool IsLayoutKey(char16_t c) {
  return Latin().find(c) != std::u16string::npos || Russian().find(c) != std::u16string::npos;
}

}  // namespace spelling
