/*
 * Answers spelling questions from a set of nuspell dictionaries and one table of letter trigrams
 * that their languages share. Load finds the .aff of a language, has nuspell read it, then feeds
 * the word list beside it to the trigrams; a language that fails goes by name into the missing
 * list. Knows and Suggest turn the UTF-16 word into UTF-8 for nuspell, and Suggest turns the
 * answers back. LooksLikeAWord asks the trigrams alone.
 */
#include "spelling/dictionaries.h"

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <algorithm>

#include "spelling/dictionary_words.h"
#include "spelling/utf.h"

namespace spelling {
namespace {

bool IsCyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }

bool HasCyrillic(std::u16string_view word) { return std::any_of(word.begin(), word.end(), IsCyrillic); }

// Languages written in Cyrillic, by the language part of their name.
bool WritesCyrillic(std::string_view language) {
  // Without a separator find_first_of gives npos and substr keeps the whole name, so "ru_RU",
  // "ru-RU" and "ru" all give "ru".
  const std::string_view code = language.substr(0, language.find_first_of("_-"));
  for (const std::string_view cyrillic : {"ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "tg", "mn"}) {
    if (code == cyrillic) return true;
  }
  return false;
}

}  // namespace

struct Dictionaries::Language {
  std::string name;
  bool cyrillic = false;
  nuspell::Dictionary dictionary;
};

// These are defaulted here because destroying the unique_ptr elements needs Language to be a
// complete type, which the header does not offer.
Dictionaries::Dictionaries() = default;
Dictionaries::~Dictionaries() = default;
Dictionaries::Dictionaries(Dictionaries&&) noexcept = default;
Dictionaries& Dictionaries::operator=(Dictionaries&&) noexcept = default;

Dictionaries::Loaded Dictionaries::Load(const std::vector<std::string>& languages,
                                        const std::vector<std::filesystem::path>& folders) {
  Loaded loaded;
  for (const std::string& name : languages) {
    const std::filesystem::path aff = nuspell::search_dirs_for_one_dict(folders, name);
    if (aff.empty()) {
      loaded.missing.push_back(name);
      continue;
    }
    auto language = std::make_unique<Language>();
    language->name = name;
    language->cyrillic = WritesCyrillic(name);
    // A load that throws costs only this language: the continue frees its half-filled Language,
    // and the loop goes on with the next name.
    try {
      language->dictionary.load_aff_dic(aff);
    } catch (const std::exception&) {
      loaded.missing.push_back(name);
      continue;
    }
    // Runs only after a successful load, so a language listed as missing teaches no trigrams. The
    // result is not acted on: the language still checks spelling when its word list taught
    // nothing.
    ForEachDictionaryWord(aff, [&](std::u16string_view word) { loaded.dictionaries.m_trigrams.Learn(word); });
    loaded.dictionaries.m_languages.push_back(std::move(language));
  }
  return loaded;
}

bool Dictionaries::Empty() const { return m_languages.empty(); }

bool Dictionaries::Knows(std::u16string_view word) const {
  const std::string utf8 = Utf8FromUtf16(word);
  return std::any_of(m_languages.begin(), m_languages.end(),
                     [&](const auto& language) { return language->dictionary.spell(utf8); });
}

std::vector<std::u16string> Dictionaries::Suggest(std::u16string_view word, std::size_t most) const {
  const std::string utf8 = Utf8FromUtf16(word);
  // One Cyrillic letter is enough to make the whole word count as Cyrillic.
  const bool cyrillic = HasCyrillic(word);
  std::vector<std::u16string> out;
  // A dictionary of the other alphabet only offers letters of its own: it is asked last, and
  // only when the first ones had nothing.
  for (const bool sameAlphabet : {true, false}) {
    if (!out.empty()) break;
    for (const auto& language : m_languages) {
      // For a Cyrillic word the first pass asks "ru_RU" (true == true matches sameAlphabet) and
      // skips "en_US"; the second pass does the reverse.
      if ((language->cyrillic == cyrillic) != sameAlphabet) continue;
      std::vector<std::string> found;
      language->dictionary.suggest(utf8, found);
      for (const std::string& suggestion : found) {
        std::u16string text = Utf16FromUtf8(suggestion);
        if (out.size() < most && std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
      }
    }
  }
  return out;
}

bool Dictionaries::LooksLikeAWord(std::u16string_view word) const { return m_trigrams.Empty() || m_trigrams.Plausible(word); }

std::vector<std::filesystem::path> SystemDictionaryFolders() {
  std::vector<std::filesystem::path> folders;
  nuspell::append_default_dir_paths(folders);
  return folders;
}

std::vector<std::string> LanguageList(std::string_view setting) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < setting.size()) {
    // Clamping npos to the size lets the last name end with the string. In "ru_RU; en_US" the ends
    // are 5, 6 and 12; the second equals i and adds nothing, which is how adjacent separators are
    // skipped.
    const std::size_t end = std::min(setting.find_first_of(";, \t", i), setting.size());
    if (end > i) out.emplace_back(setting.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

}  // namespace spelling
