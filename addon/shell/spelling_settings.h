#pragma once
// The text line's spelling settings, in the user's part of the registry
// (HKEY_CURRENT_USER\SOFTWARE\Zendry\Spelling): "Languages", the dictionaries to check with
// ("ru_RU;en_US" when the value is missing; an empty value turns the marks off), and "FixLayoutOnSpace", a DWORD that, when not 0,
// converts a word of the other layout as soon as Space or Enter ends it.

#include <string>

inline constexpr const char* SPELLING_KEY = "SOFTWARE\\Zendry\\Spelling";

struct SpellingSettings {
  std::string languages;  // as the value reads, Windows-1251
  bool fixLayoutOnSpace = false;
};

SpellingSettings ReadSpellingSettings();
