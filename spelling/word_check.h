#pragma once
// Which words of a text no enabled dictionary knows, and which of them are words of the other
// keyboard layout («Ghbdtn» typed for «Привет», «Руддщ» for «Hello»). One check keeps what it
// has looked up, so it belongs to one panel session or one thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "spelling/text_words.h"

namespace spelling {

class Dictionaries;
class PersonalWords;

enum class WordKind {
  Unknown,      // no dictionary knows it
  WrongLayout,  // no dictionary knows it, it looks mistyped, and its conversion to the other layout is a word
};

struct WordFinding {
  std::size_t start = 0;  // UTF-16 positions in the text checked
  std::size_t length = 0;
  WordKind kind = WordKind::Unknown;
  std::u16string word;        // as it stands in the text
  std::u16string conversion;  // the word in the other layout, for WrongLayout
};

class WordCheck {
 public:
  // Both must outlive the check; `personal` may be null.
  WordCheck(const Dictionaries& dictionaries, const PersonalWords* personal);

  // A word known from now on, for this check only.
  void Accept(std::u16string_view word);
  bool Knows(std::u16string_view word);

  std::vector<WordFinding> Check(std::u16string_view text);
  // The findings of one run of `text` (as FindWordRuns gives them), in the text's positions.
  void CheckRun(std::u16string_view text, TextRun run, std::vector<WordFinding>& out);

  // Up to `most` replacements: the conversion first for a word of the other layout, then the
  // dictionaries' suggestions.
  std::vector<std::u16string> Suggestions(const WordFinding& finding, std::size_t most) const;

 private:
  bool LooksMistyped(std::u16string_view typed) const;

  const Dictionaries& m_dictionaries;
  const PersonalWords* m_personal;
  std::unordered_map<std::u16string, bool> m_known;
  std::unordered_set<std::u16string> m_accepted;
};

}  // namespace spelling
