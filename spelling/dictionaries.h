#pragma once
// The enabled Hunspell dictionaries (through nuspell), found by language ("ru_RU", "en_US") in
// the system's dictionary folders. A word is known when any of them knows it. Loading takes a
// tenth of a second or more per language; checking and suggesting may run on several threads at
// once, as nuspell's dictionaries are only read after loading.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/letter_trigrams.h"

namespace spelling {

class Dictionaries {
 public:
  struct Loaded;
  // Loads each language found in the folders; those not found, or not readable, are listed.
  static Loaded Load(const std::vector<std::string>& languages, const std::vector<std::filesystem::path>& folders);

  Dictionaries();
  ~Dictionaries();
  Dictionaries(Dictionaries&&) noexcept;
  Dictionaries& operator=(Dictionaries&&) noexcept;

  bool Empty() const;
  bool Knows(std::u16string_view word) const;
  // Up to `most` suggestions, from the dictionaries of the word's alphabet first.
  std::vector<std::u16string> Suggest(std::u16string_view word, std::size_t most) const;
  // Whether the word's letters follow one another as in the words of the dictionaries (true
  // when their word lists could not be read: nothing tells otherwise).
  bool LooksLikeAWord(std::u16string_view word) const;

 private:
  struct Language;
  std::vector<std::unique_ptr<Language>> m_languages;
  LetterTrigrams m_trigrams;
};

struct Dictionaries::Loaded {
  Dictionaries dictionaries;
  std::vector<std::string> missing;  // languages without a readable dictionary
};

// The folders the system keeps Hunspell dictionaries in, with $DICPATH first when set.
std::vector<std::filesystem::path> SystemDictionaryFolders();

// A list of languages as a setting writes it: "ru_RU;en_US" (commas and spaces also separate).
std::vector<std::string> LanguageList(std::string_view setting);

inline constexpr const char* DEFAULT_LANGUAGES = "ru_RU;en_US";

}  // namespace spelling
