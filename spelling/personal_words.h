#pragma once
// The user's own word list: words added from the text line's menu, known from then on in every
// session and by the drawing check. A UTF-8 text file, one word a line, in the user's
// configuration folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace spelling {

class PersonalWords {
 public:
  // Reads the list; a missing file is an empty list.
  explicit PersonalWords(std::filesystem::path file);

  bool Contains(std::u16string_view word) const;
  // Adds the word and appends it to the file (creating its folder); false, with the reason in
  // `error`, when the file could not be written; the word is known for this session anyway.
  bool Add(std::u16string_view word, std::string& error);

  const std::filesystem::path& File() const { return m_file; }

 private:
  std::filesystem::path m_file;
  std::unordered_set<std::u16string> m_words;
};

// $XDG_CONFIG_HOME/zendry/words.txt, else ~/.config/zendry/words.txt.
std::filesystem::path PersonalWordsFile();

}  // namespace spelling
