#pragma once
// The Latin (QWERTY) and the Russian (ЙЦУКЕН) keyboard layouts, key by key: the three shifted
// rows (top, middle, bottom), then the three unshifted ones. Text typed with the wrong layout
// active turns into what was meant by swapping each character for its partner. The Latin
// shifted bottom row ends with "/" (not "?"); the full stop is in both tables and converts as a
// Latin character.

#include <string>
#include <string_view>

namespace spelling {

inline constexpr char LATIN_KEYS[] = "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>/qwertyuiop[]asdfghjkl;'zxcvbnm,./";
inline constexpr char RUSSIAN_KEYS[] = "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ.йцукенгшщзхъфывапролджэячсмитьбю.";

// Each character of the Latin table becomes its Russian partner, else one of the Russian table
// its Latin partner; any other character stays. First occurrences count.
std::u16string SwitchLayout(std::u16string_view text);

// Whether a character is a key of either table.
bool IsLayoutKey(char16_t c);

}  // namespace spelling
