/*
 * Converts text between UTF-8 and the single-byte code page in both directions and checks what
 * becomes of input the target cannot represent.
 */
#include "workbench/platform/AnsiCodePage.h"

#include <gtest/gtest.h>

using wb::platform::ansiFromUtf8;
using wb::platform::utf8FromAnsi;

namespace {

TEST(AnsiCodePage, EveryDefinedByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98)  // the one byte the code page leaves undefined
            all += static_cast<char>(b);
    EXPECT_EQ(ansiFromUtf8(utf8FromAnsi(all)), all);
    EXPECT_EQ(utf8FromAnsi("\xC7\xE5\xED\xE4\xF0\xE8 \xB9"), "Зендри №");
}

TEST(AnsiCodePage, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    // The euro sign has a byte here, 0x88, while the four-byte emoji becomes one question mark,
    // not four.
    EXPECT_EQ(ansiFromUtf8("a€中b😀c"), "a\x88?b?c");
    EXPECT_EQ(ansiFromUtf8("bad \xFF byte, cut \xD0"), "bad ? byte, cut ?");
    EXPECT_EQ(utf8FromAnsi("x\x98y"), "x?y");
}

}  // namespace
