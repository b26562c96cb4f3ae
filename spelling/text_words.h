#pragma once
// The stretches of a drawing's text worth a spelling check: runs of letters, with the keys of
// the other keyboard layout that may stand in a word typed with the wrong layout («.kf» for
// «юла»). Symbol codes (%%c, %%d, %%123), the host's escapes (\U+XXXX, \M+NXXXX), MTEXT
// formatting codes (\P, \fArial|b0;, \H2.5x;, \S1^2; and the like), numbers and runs with a
// digit in them are never words.

#include <cstddef>
#include <string_view>
#include <vector>

namespace spelling {

struct TextRun {
  std::size_t start = 0;  // UTF-16 positions in the text
  std::size_t length = 0;
};

std::vector<TextRun> FindWordRuns(std::u16string_view text);

// Letters of the alphabets the dictionaries speak: Latin (with the Latin-1 letters) and Cyrillic.
bool IsLetter(char16_t c);

}  // namespace spelling
