#pragma once
// Walking and building UTF-8 one code point at a time; nothing but the C++ library, so the DXF
// core can take it on its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace wb::db {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point at pos and moves pos past it; a malformed sequence reads as one
// replacement character and moves one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t cp);
// The same text with every malformed byte replaced by U+FFFD.
std::string validUtf8(std::string_view bytes);

}  // namespace wb::db
