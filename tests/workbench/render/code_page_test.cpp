// The drawing's code page as shape fonts use it.
#include <gtest/gtest.h>

#include "workbench/render/CodePage.h"

namespace {

using wb::render::CodePage;

TEST(CodePage, NamesOfTheHostFamily)
{
    EXPECT_EQ(wb::render::charsetOfDwgCodepage("ANSI_1251"), "CP1251");
    EXPECT_EQ(wb::render::charsetOfDwgCodepage("ansi_932"), "CP932");
    EXPECT_EQ(wb::render::charsetOfDwgCodepage("DOS866"), "CP866");
    EXPECT_EQ(wb::render::charsetOfDwgCodepage("ISO8859-5"), "ISO-8859-5");
    EXPECT_EQ(wb::render::charsetOfDwgCodepage(""), "CP1252");
    EXPECT_EQ(CodePage("no such code page").charset(), "CP1252");
}

TEST(CodePage, SingleBytesBothWays)
{
    const CodePage cp1251("ANSI_1251");
    EXPECT_EQ(cp1251.encode(U'Я'), "\xDF");
    EXPECT_EQ(cp1251.encode(U'№'), "\xB9");
    EXPECT_EQ(cp1251.encode(U'A'), "A");
    EXPECT_EQ(cp1251.encode(U'Ä'), "");  // not in Windows-1251
    EXPECT_EQ(cp1251.decode(0xC0), U'А');
    EXPECT_EQ(cp1251.decode(0x98), U'\0');  // the unassigned byte
}

TEST(CodePage, BytePairsOfFarEastCodePages)
{
    const CodePage cp932("ANSI_932");
    EXPECT_EQ(cp932.encode(U'亜'), "\x88\x9F");
    EXPECT_EQ(cp932.encode(U'x'), "x");
}

}  // namespace
