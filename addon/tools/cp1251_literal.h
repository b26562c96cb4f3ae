#pragma once
// "Текст"_cp1251: a UTF-8 literal of the source turned into Windows-1251 bytes at compile time,
// so that Russian messages stay readable in the code. A character the code page cannot hold
// stops the compilation.

#include <cstddef>
#include <string_view>

#include "tools/cp1251.h"

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
struct Cp1251Literal {
  char bytes[N]{};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {bytes, size}; }
};

template <std::size_t N>
consteval Cp1251Literal<N> ToCp1251Literal(const Utf8Literal<N>& utf8) {
  Cp1251Literal<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {  // the last byte is the literal's terminating zero
    const auto lead = static_cast<unsigned char>(utf8.bytes[i]);
    char32_t codePoint = 0;
    std::size_t length = 1;
    if (lead < 0x80) {
      codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      codePoint = lead & 0x1F;
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      codePoint = lead & 0x0F;
      length = 3;
    } else {
      throw "the literal holds a character outside Windows-1251";
    }
    if (i + length >= N) throw "the literal is not valid UTF-8";
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8.bytes[i + k]);
      if ((next & 0xC0) != 0x80) throw "the literal is not valid UTF-8";
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const int byte = UnicodeToCp1251(codePoint);
    if (byte < 0) throw "the literal holds a character outside Windows-1251";
    out.bytes[out.size++] = static_cast<char>(byte);
    i += length;
  }
  return out;
}

template <Utf8Literal TEXT>
inline constexpr auto CP1251_LITERAL_STORAGE = ToCp1251Literal(TEXT);

template <Utf8Literal TEXT>
constexpr std::string_view operator""_cp1251() {
  return CP1251_LITERAL_STORAGE<TEXT>.View();
}
