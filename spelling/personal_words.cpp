/*
 * Holds the words in a set for lookups and in a text file for later sessions. The constructor
 * reads the file, Add updates both, and Contains looks only at the set, matching exactly, case
 * included.
 */
#include "spelling/personal_words.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "spelling/utf.h"

namespace spelling {

PersonalWords::PersonalWords(std::filesystem::path file) : m_file(std::move(file)) {
  std::ifstream in(m_file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) m_words.insert(Utf16FromUtf8(line));
  }
}

bool PersonalWords::Contains(std::u16string_view word) const { return m_words.count(std::u16string(word)) > 0; }

bool PersonalWords::Add(std::u16string_view word, std::string& error) {
  // A word already in the set returns before the file is touched, so it is not appended again.
  if (!m_words.insert(std::u16string(word)).second) return true;
  std::error_code ec;
  std::filesystem::create_directories(m_file.parent_path(), ec);
  std::ofstream out(m_file, std::ios::app);
  out << Utf8FromUtf16(word) << '\n';
  // Flushing pushes the buffered line out, so a write error shows in the stream state tested next.
  out.flush();
  if (out) return true;
  error = m_file.string() + ": " + std::strerror(errno);
  return false;
}

std::filesystem::path PersonalWordsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  // An empty variable counts as unset.
  if (config != nullptr && *config != '\0') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home != nullptr ? home : ".") / ".config";
  }
  return folder / "zendry" / "words.txt";
}

}  // namespace spelling
