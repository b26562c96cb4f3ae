#pragma once
// Which runs of three letters the words of a language hold, learnt from a dictionary's word list:
// a word typed with the wrong keyboard layout nearly always holds one that its alphabet's words
// never hold ("hbd" and "dtn" in «Ghbdtn»), while an abbreviation or a word of another language
// in the same alphabet («Утв», «Neu») holds none. The first letter of a word counts as following a
// word's start. Letters are compared without case.

#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace spelling {

class LetterTrigrams {
 public:
  void Learn(std::u16string_view word);
  bool Empty() const { return m_seen.empty(); }
  // Whether every run of three letters of the word (its start counting as one) has been learnt.
  bool Plausible(std::u16string_view word) const;

 private:
  std::unordered_set<std::uint64_t> m_seen;
};

}  // namespace spelling
