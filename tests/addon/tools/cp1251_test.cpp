/*
 * Checks the Windows-1251 conversions against the system's iconv table and by round trips. The
 * byte table is tested first, then the _cp1251 literal, then the QString conversions, where
 * characters the code page lacks turn into \U+ escapes.
 */
#include "tools/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <QString>
#include <string>

#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"

namespace {

// glibc's own table is the reference; it has no character at 0x98.
char32_t IconvCodePoint(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-32LE", "CP1251");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv reports failure as -1. The value returned here lies outside Unicode and cannot equal any
  // char16_t, so a failed conversion never passes as a match.
  if (done == static_cast<std::size_t>(-1)) return 0xFFFFFFFF;
  // Joins the four bytes lowest first, as UTF-32LE stores them, whatever the byte order of the
  // machine.
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
}

TEST(Cp1251, EveryByteMapsAsTheSystemCodePageTableDoesAndBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const char16_t unicode = Cp1251ToUnicode(static_cast<unsigned char>(byte));
    if (byte != 0x98) {
      EXPECT_EQ(static_cast<char32_t>(unicode), IconvCodePoint(static_cast<unsigned char>(byte))) << byte;
    }
    // Checked for 0x98 as well: the byte must still survive the trip although the reference has no
    // character for it.
    EXPECT_EQ(UnicodeToCp1251(unicode), byte);
  }
  EXPECT_EQ(UnicodeToCp1251(U'\u4E2D'), -1);
  EXPECT_EQ(UnicodeToCp1251(U'\u00E9'), -1);  // é is Latin-1, not Windows-1251
}

TEST(Cp1251Literal, HoldsTheCodePageBytesOfTheSourceText) {
  EXPECT_EQ("Привет"_cp1251, "\xCF\xF0\xE8\xE2\xE5\xF2");
  EXPECT_EQ("ёЁ №"_cp1251, "\xB8\xA8 \xB9");
  EXPECT_EQ("plain"_cp1251, "plain");
  EXPECT_EQ(""_cp1251.size(), 0u);
}

TEST(Cp1251QString, RoundTripsEveryByte) {
  std::string all;
  // Zero is left out here; the table test above covers it.
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  EXPECT_EQ(Cp1251FromQString(QStringFromCp1251(all)), all);
  EXPECT_EQ(QStringFromCp1251("\xCF\xF0\xE8\xE2\xE5\xF2"), QString::fromUtf8("Привет"));
}

TEST(Cp1251QString, CharactersOutsideTheCodePageBecomeHostEscapes) {
  EXPECT_EQ(Cp1251FromQString(QString::fromUtf8("a中b")), "a\\U+4E2Db");
  EXPECT_EQ(Cp1251FromQString(QString::fromUtf8("é")), "\\U+00E9");
  // Beyond the basic plane: the two halves of the surrogate pair, four digits each, as the host reads them.
  EXPECT_EQ(Cp1251FromQString(QString::fromUtf8("😀!")), "\\U+D83D\\U+DE00!");
}

}  // namespace
