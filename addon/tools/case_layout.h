#pragma once
// Letter case and keyboard-layout conversion of Windows-1251 text, as a swap of characters
// between two tables that correspond position by position.

#include <string>
#include <string_view>

#include "spelling/keyboard_layout.h"
#include "tools/cp1251_literal.h"

// Russian letters in ЙЦУКЕН key order, then Latin letters in QWERTY order; ё and Ё are not here.
inline constexpr std::string_view CASE_LOWER = "йцукенгшщзхъфывапролджэячсмитьбюqwertyuiopasdfghjklzxcvbnm"_cp1251;
inline constexpr std::string_view CASE_UPPER = "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮQWERTYUIOPASDFGHJKLZXCVBNM"_cp1251;

// The keyboard layouts' tables (the word check's, in Windows-1251 here): the three shifted key
// rows, then the three unshifted ones, Latin against Russian.
inline constexpr std::string_view LAYOUT_LATIN = CP1251_LITERAL_STORAGE<spelling::LATIN_KEYS>.View();
inline constexpr std::string_view LAYOUT_CYRILLIC = CP1251_LITERAL_STORAGE<spelling::RUSSIAN_KEYS>.View();

static_assert(CASE_LOWER.size() == 58 && CASE_UPPER.size() == 58);
static_assert(LAYOUT_LATIN.size() == 66 && LAYOUT_CYRILLIC.size() == 66);

// Each character found in `from` becomes its partner in `to`; otherwise one found in `to`
// becomes its partner in `from`; any other character stays. First occurrences count.
std::string MapByTables(std::string_view text, std::string_view from, std::string_view to);

std::string ToggleCase(std::string_view text);
std::string SwitchLayout(std::string_view text);
