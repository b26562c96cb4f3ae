#include <gtest/gtest.h>

#include "workbench/db/Cp1251.h"

using wb::db::cp1251ToUtf8;
using wb::db::utf8ToCp1251;

TEST(Cp1251, BoundaryConversion)
{
    struct Case {
        std::string cp1251;
        std::string utf8;
    };
    const Case cases[] = {
        {"Plan", "Plan"},
        {"\xCF\xEB\xE0\xED", "План"},
        {"\xA8\xB8\xB9", "Ёё№"},
        {"\xB0\xB1", "°±"},
        {"\\U+2205 12", "∅ 12"},
        {"\\U+D83D\\U+DE00", "😀"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1251ToUtf8(c.cp1251), c.utf8) << c.cp1251;
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    }
    // Escapes have exactly four digits; a short one is plain text.
    EXPECT_EQ(cp1251ToUtf8("\\U+220545"), "∅45");
    EXPECT_EQ(cp1251ToUtf8("\\U+22"), "\\U+22");
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8("\x98")), "\x98");
    // A lone surrogate escape is held as its three bytes and crosses back unchanged.
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8("\\U+D800")), "\\U+D800");
}
