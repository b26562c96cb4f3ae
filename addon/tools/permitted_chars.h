#pragma once
// Which typed characters an edit box with a list of permitted characters lets through.

#include <string_view>

inline constexpr char32_t CHAR_BACKSPACE = 8;
inline constexpr char32_t CHAR_SPACE = 32;

// `allowed` holds Windows-1251 bytes; an empty list lets every character through. Backspace and
// space always pass. A character the code page cannot hold is never in a list.
bool IsCharPermitted(std::string_view allowed, char32_t typed);
