// Text between the drawing's bytes and UTF-8: code pages, escapes, and nothing lost on the way back.
#include <gtest/gtest.h>

#include <random>

#include "workbench/dxf/Codepage.h"
#include "workbench/dxf/Iconv.h"
#include "workbench/dxf/MTextChunks.h"
#include "workbench/dxf/TextCodec.h"

using namespace wb::dxf;

TEST(DxfTextCodec, CharsetFollowsVersionAndCodepage) {
    struct Case {
        const char* version;
        const char* codepage;
        const char* charset;
    };
    for (const Case& c : {Case{"AC1015", "ANSI_1251", "CP1251"}, Case{"AC1018", "ansi_1252", "CP1252"},
                          Case{"AC1012", "dos850", "CP850"}, Case{"AC1012", "dos932", "CP932"},
                          Case{"AC1009", "", "CP1252"}, Case{"AC1024", "ASCII", "UTF-8"},
                          Case{"AC1032", "ANSI_1251", "UTF-8"}, Case{"AC1021", "ANSI_1252", "UTF-8"}})
        EXPECT_EQ(charsetOfDrawing(c.version, c.codepage), c.charset) << c.version << " " << c.codepage;
}

TEST(DxfTextCodec, DecodesCodepageAndEscapes) {
    TextCodec cp1251("CP1251");
    EXPECT_EQ(cp1251.decode("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    EXPECT_EQ(cp1251.decode("\\U+220545,6"), "∅45,6");         // exactly four hex digits
    EXPECT_EQ(cp1251.decode("94\\U+00B0"), "94°");
    EXPECT_EQ(cp1251.decode("\\U+22"), "\\U+22");               // too short: kept as written
    EXPECT_EQ(cp1251.decode("\\U+D83D\\U+DE00"), "\U0001F600");  // a surrogate pair
    EXPECT_EQ(cp1251.decode("\\M+182A0"), "あ");                 // cp932 double-byte character
    EXPECT_EQ(cp1251.decode("a^Jb^ c^Zd"), "a\nb^c\x1A" "d");   // caret notation
    TextCodec utf8("UTF-8");
    EXPECT_EQ(utf8.decode("Привет \\U+2205"), "Привет ∅");
    EXPECT_EQ(utf8.decode("bad\xFF"), "bad\xEF\xBF\xBD");
}

// Any bytes decode as iconv decodes them, every code page a drawing may name, the double-byte
// and the combining ones included; bytes a page lacks become the replacement character. ASCII
// stays ASCII in every page: DOS 864's '%' is the percent of %%d, not the Arabic percent sign.
TEST(DxfTextCodec, DecodesAnyBytesAsIconvDoes) {
    EXPECT_EQ(TextCodec("CP864").decode("%%d 5% \xC9"),
              "%%d 5% " + Iconv("CP864", "UTF-8").convertLossy("\xC9", "\xEF\xBF\xBD"));
    std::mt19937 random(1251);
    for (const char* charset : {"CP1250", "CP1251", "CP1252", "CP1253", "CP1254", "CP1255", "CP1256", "CP1257",
                                "CP1258", "CP874", "CP437", "CP850", "CP852", "CP855", "CP857", "CP860", "CP861",
                                "CP863", "CP865", "CP866", "CP869", "CP932", "CP936", "CP949", "CP950",
                                "JOHAB", "BIG5", "GB2312", "MACINTOSH", "ISO-8859-1", "ISO-8859-5", "ISO-8859-7"}) {
        SCOPED_TRACE(charset);
        TextCodec codec(charset);
        Iconv iconv(charset, "UTF-8");
        ASSERT_TRUE(iconv.valid());
        for (int n = 0; n < 300; ++n) {
            std::string bytes;
            for (std::size_t length = random() % 12; bytes.size() < length;) {
                char c = static_cast<char>(0x20 + random() % 0xE0);
                if (c != '\\' && c != '^') bytes += c;  // no escapes: those are the codec's own
            }
            bytes += static_cast<char>(0x80 + random() % 0x80);
            EXPECT_EQ(codec.decode(bytes), iconv.convertLossy(bytes, "\xEF\xBF\xBD"));
        }
    }
}

TEST(DxfTextCodec, EncodesWhatTheCodepageCannotHoldAsEscapes) {
    TextCodec cp1251("CP1251");
    EXPECT_EQ(cp1251.encode("Привет"), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(cp1251.encode("∅ 45° 中"), "\\U+2205 45\xB0 \\U+4E2D");
    EXPECT_EQ(cp1251.encode("x\ny^z"), "x^Jy^ z");
    EXPECT_EQ(cp1251.encode("\U0001F600"), "\\U+D83D\\U+DE00");
    TextCodec utf8("UTF-8");
    EXPECT_EQ(utf8.encode("Привет ∅"), "Привет ∅");
    for (const char* text : {"Привет ∅ 45° 中 ^ x\ty", "\U0001F600", "plain"}) {
        EXPECT_EQ(cp1251.decode(cp1251.encode(text)), text);
        EXPECT_EQ(utf8.decode(utf8.encode(text)), text);
    }
}

TEST(DxfMTextChunks, NeverCutACharacterAnEscapeOrACaretPair) {
    std::string repeated;
    for (int i = 0; i < 300; ++i) repeated += "Я∅^a";
    for (const char* charset : {"CP1251", "UTF-8"}) {
        TextCodec codec(charset);
        for (std::string_view text : {std::string_view(repeated), std::string_view(repeated).substr(0, 1000)}) {
            EncodedText encoded = codec.encodeUnits(text);
            auto tags = mtextContentTags(encoded);
            std::string joined;
            for (std::size_t k = 0; k < tags.size(); ++k) {
                EXPECT_EQ(tags[k].code, k + 1 == tags.size() ? 1 : 3);
                EXPECT_LE(tags[k].value.size(), kMTextChunkBytes);
                EXPECT_FALSE(tags[k].value.ends_with('^')) << charset << " chunk " << k;
                // Each chunk decodes on its own to whole characters: no escape or sequence split.
                EXPECT_EQ(codec.encode(codec.decode(tags[k].value)), tags[k].value) << charset << " chunk " << k;
                joined += tags[k].value;
            }
            EXPECT_EQ(joined, encoded.bytes);
            EXPECT_EQ(codec.decode(joined), text);
        }
    }
    EXPECT_EQ(mtextContentTags(TextCodec("CP1251").encodeUnits("")).size(), 1u);
}
