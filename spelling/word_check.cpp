#include "spelling/word_check.h"

#include <algorithm>

#include "spelling/dictionaries.h"
#include "spelling/keyboard_layout.h"
#include "spelling/personal_words.h"

namespace spelling {
namespace {

struct Span {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t Length() const { return end - start; }
};

// From the first to the last letter.
Span Letters(std::u16string_view text) {
  Span span{0, text.size()};
  while (span.start < span.end && !IsLetter(text[span.start])) ++span.start;
  while (span.end > span.start && !IsLetter(text[span.end - 1])) --span.end;
  return span;
}

// Letters, with hyphens and apostrophes between them: what a dictionary is asked about.
bool IsPlainWord(std::u16string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (IsLetter(word[i])) continue;
    const bool inside = i > 0 && i + 1 < word.size() && IsLetter(word[i - 1]) && IsLetter(word[i + 1]);
    if (!inside || (word[i] != u'-' && word[i] != u'\'')) return false;
  }
  return !word.empty();
}

// A single letter is an axis, a variable or an index far more often than a word.
constexpr std::size_t SHORTEST_WORD = 2;
// Two letters convert to some word of the other alphabet far too often («КЗ» to "RP", «Ру» to
// "He"): abbreviations would be taken for words typed with the wrong layout.
constexpr std::size_t SHORTEST_LAYOUT_WORD = 3;

}  // namespace

// Typed with the wrong layout, as far as the text tells: a key of the other layout's letters
// stands inside the word («.kf»), or its letters follow one another as no word of its alphabet's
// dictionaries has them («Ghbdtn»). An abbreviation or a foreign word in the same alphabet
// («Утв», «Neu») is not, whatever its conversion reads.
bool WordCheck::LooksMistyped(std::u16string_view typed) const {
  return !std::all_of(typed.begin(), typed.end(), IsLetter) || !m_dictionaries.LooksLikeAWord(typed);
}

WordCheck::WordCheck(const Dictionaries& dictionaries, const PersonalWords* personal)
    : m_dictionaries(dictionaries), m_personal(personal) {}

void WordCheck::Accept(std::u16string_view word) { m_accepted.insert(std::u16string(word)); }

bool WordCheck::Knows(std::u16string_view word) {
  const std::u16string key(word);
  if (m_accepted.count(key) > 0 || (m_personal != nullptr && m_personal->Contains(word))) return true;
  const auto cached = m_known.find(key);
  if (cached != m_known.end()) return cached->second;
  const bool known = m_dictionaries.Knows(word);
  m_known.emplace(key, known);
  return known;
}

std::vector<WordFinding> WordCheck::Check(std::u16string_view text) {
  std::vector<WordFinding> out;
  for (const TextRun& run : FindWordRuns(text)) CheckRun(text, run, out);
  return out;
}

void WordCheck::CheckRun(std::u16string_view text, TextRun run, std::vector<WordFinding>& out) {
  const std::u16string_view whole = text.substr(run.start, run.length);
  const Span core = Letters(whole);
  const std::u16string_view word = whole.substr(core.start, core.Length());
  if (word.size() < SHORTEST_WORD) return;
  if (IsPlainWord(word) && Knows(word)) return;

  // The run with the keys around its letters (".kf" is «юла»), then its letters alone.
  const std::u16string converted = SwitchLayout(whole);
  for (const Span span : {Letters(converted), core}) {
    const std::u16string conversion = converted.substr(span.start, span.Length());
    const std::u16string_view typed = whole.substr(span.start, span.Length());
    if (conversion.size() >= SHORTEST_LAYOUT_WORD && conversion != typed && LooksMistyped(typed) && IsPlainWord(conversion) &&
        Knows(conversion)) {
      out.push_back({run.start + span.start, span.Length(), WordKind::WrongLayout, std::u16string(typed), conversion});
      return;
    }
  }

  // Words the core holds between other characters, each on its own.
  std::size_t i = 0;
  while (i < word.size()) {
    if (!IsLetter(word[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < word.size() && (IsLetter(word[end]) || ((word[end] == u'-' || word[end] == u'\'') && end + 1 < word.size() &&
                                                        IsLetter(word[end + 1])))) {
      ++end;
    }
    const std::u16string_view piece = word.substr(i, end - i);
    if (piece.size() >= SHORTEST_WORD && !Knows(piece)) {
      out.push_back({run.start + core.start + i, piece.size(), WordKind::Unknown, std::u16string(piece), {}});
    }
    i = end;
  }
}

std::vector<std::u16string> WordCheck::Suggestions(const WordFinding& finding, std::size_t most) const {
  std::vector<std::u16string> out;
  if (finding.kind == WordKind::WrongLayout) out.push_back(finding.conversion);
  if (out.size() >= most) return out;
  for (std::u16string& suggestion : m_dictionaries.Suggest(finding.word, most)) {
    if (out.size() < most && std::find(out.begin(), out.end(), suggestion) == out.end()) out.push_back(std::move(suggestion));
  }
  return out;
}

}  // namespace spelling
