/*
 * Keeps case-folded letter triples as numbers in a set: Learn inserts those of a word, and
 * Plausible checks that each is there. Both cut words up through ForEachTrigram, so their keys
 * agree.
 */
#include "spelling/letter_trigrams.h"

namespace spelling {
namespace {

constexpr char16_t WORD_START = u'^';

char16_t Lower(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0410 && c <= 0x042F)) return c + 0x20;
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  return c;
}

std::uint64_t Key(char16_t a, char16_t b, char16_t c) {
  // Sixteen bits per letter keep different triples from sharing a key.
  return (std::uint64_t{Lower(a)} << 32) | (std::uint64_t{Lower(b)} << 16) | std::uint64_t{Lower(c)};
}

template <class Each>
void ForEachTrigram(std::u16string_view word, Each each) {
  // "cat" gives "^ca" and "cat"; a single letter gives nothing, so Plausible accepts it.
  if (word.size() >= 2) each(Key(WORD_START, word[0], word[1]));
  for (std::size_t i = 0; i + 2 < word.size(); ++i) each(Key(word[i], word[i + 1], word[i + 2]));
}

}  // namespace

void LetterTrigrams::Learn(std::u16string_view word) {
  ForEachTrigram(word, [this](std::uint64_t key) { m_seen.insert(key); });
}

bool LetterTrigrams::Plausible(std::u16string_view word) const {
  bool plausible = true;
  ForEachTrigram(word, [&](std::uint64_t key) { plausible = plausible && m_seen.count(key) > 0; });
  return plausible;
}

}  // namespace spelling
