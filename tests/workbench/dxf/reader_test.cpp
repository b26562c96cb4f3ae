// Reading drawings that are valid but written in the many ways other programs write them.
#include <gtest/gtest.h>

#include "workbench/dxf/BinaryTokenizer.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextScan.h"
#include "binary_fixture.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace wb::dxf;

namespace {

Document parse(std::string bytes) {
    auto doc = parseDocument(std::move(bytes), "test.dxf");
    EXPECT_TRUE(doc.ok()) << (doc.ok() ? "" : doc.error().message);
    return std::move(doc).value();
}

// Joins "code", "value" pairs into DXF text with the given line end.
std::string dxf(std::initializer_list<std::string_view> lines, std::string_view eol = "\n") {
    std::string out;
    for (auto line : lines) (out += line) += eol;
    return out;
}

}  // namespace

TEST(DxfReader, LineEndsPaddingAndTrailingBlanksInGroupCodes) {
    for (std::string_view eol : {"\n", "\r\n"}) {
        Document doc = parse(dxf({"  0", "SECTION", "  2 ", "HEADER", "\t9", "$ACADVER", "  1", "AC1018",
                                  "9", "$DWGCODEPAGE", "3", "ANSI_1251", "0", "ENDSEC", "0", "SECTION", "2",
                                  "ENTITIES", "0", "TEXT", "1", "trailing blank kept ", "0", "ENDSEC", "0", "EOF"},
                                 eol));
        EXPECT_EQ(doc.version(), "AC1018");
        EXPECT_EQ(doc.codepage(), "ANSI_1251");
        ASSERT_TRUE(doc.section("ENTITIES"));
        auto text = findEntity(doc, "TEXT");
        ASSERT_TRUE(text);
        auto value = findTag(doc, doc.record(*text), 1);
        ASSERT_TRUE(value);
        EXPECT_EQ(doc.value(*value), "trailing blank kept ");
        EXPECT_EQ(doc.location(*value), "line 21");
    }
}

TEST(DxfReader, MissingHeaderMeansR12AndDataAfterEofIsKept) {
    std::string bytes = dxf({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "0", "ENDSEC", "0", "EOF"}) +
                        "whatever\nfollows\n";
    Document doc = parse(bytes);
    EXPECT_EQ(doc.version(), "AC1009");
    EXPECT_EQ(doc.codepage(), "");
    EXPECT_EQ(doc.trailing(), "whatever\nfollows\n");
    EXPECT_EQ(doc.bytes(), bytes);
    EXPECT_EQ(handleOf(doc, doc.record(*findEntity(doc, "LINE"))), "");  // R12 without handles
}

TEST(DxfReader, EmptyHeaderAndEofWithoutLineEnd) {
    Document doc = parse("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF");
    EXPECT_EQ(doc.version(), "AC1009");
    EXPECT_EQ(doc.trailing(), "");
    EXPECT_EQ(doc.sections().size(), 1u);
}

TEST(DxfReader, RecordsOfTablesBlocksAndAttributeRuns) {
    Document doc = parse(dxf({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0",
                              "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B",
                              "0", "ATTDEF", "2", "TAG", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2",
                              "ENTITIES", "0", "INSERT", "2", "B", "66", "1", "0", "ATTRIB", "2", "TAG", "1", "v",
                              "0", "SEQEND", "0", "POLYLINE", "0", "VERTEX", "0", "SEQEND", "0", "ENDSEC", "0",
                              "EOF"}));
    std::vector<std::string_view> types;
    for (std::size_t k = 0; k < doc.recordCount(); ++k) types.push_back(doc.recordType(k));
    EXPECT_EQ(types, (std::vector<std::string_view>{"SECTION", "TABLE", "LAYER", "ENDTAB", "ENDSEC", "SECTION",
                                                    "BLOCK", "ATTDEF", "ENDBLK", "ENDSEC", "SECTION", "INSERT",
                                                    "ATTRIB", "SEQEND", "POLYLINE", "VERTEX", "SEQEND", "ENDSEC",
                                                    "EOF"}));
    auto block = findBlock(doc, "B");
    ASSERT_TRUE(block);
    auto [first, end] = blockEntities(doc, *block);
    EXPECT_EQ(end - first, 1u);
    EXPECT_EQ(doc.recordType(first), "ATTDEF");
}

TEST(DxfReader, BinaryWithOneAndTwoByteGroupCodes) {
    for (bool twoByte : {false, true}) {
        Document doc = parse(binaryDrawing(twoByte));
        EXPECT_EQ(doc.format(), twoByte ? Format::Binary : Format::BinaryR12);
        EXPECT_EQ(doc.version(), twoByte ? "AC1015" : "AC1009");
        Record circle = doc.record(*findEntity(doc, "CIRCLE"));
        EXPECT_EQ(doc.real(*findTag(doc, circle, 40)), 2.5);
        EXPECT_EQ(doc.integer(*findTag(doc, circle, 62)), 7);
    }
}

// Every value is found where its tag puts it: text lines long enough that a run of tags spans
// more than 64 KiB, one-byte binary codes escaped to two bytes (xdata), binary chunks after
// their length byte.
TEST(DxfReader, EveryValueIsFoundWhereItsTagPutsIt) {
    const std::string longText(70000, 'x');
    const std::string chunk("\x01\x00\xFF\x0A", 4);
    struct Value {
        int code;
        std::string text;  // as the text file writes it; binary chunks in hexadecimal
        std::string raw;   // the bytes of a binary file's value
    };
    const std::vector<Value> values = {
        {0, "SECTION", "SECTION"}, {2, "ENTITIES", "ENTITIES"}, {0, "LINE", "LINE"}, {8, longText, longText},
        {1001, "APP", "APP"},      {1000, longText, longText},  {1000, "", ""},     {1004, "0100FF0A", chunk},
        {0, "ENDSEC", "ENDSEC"},   {0, "EOF", "EOF"},
    };
    std::string text;
    for (const Value& v : values) text += std::to_string(v.code) + "\n" + v.text + "\n";
    std::vector<std::pair<std::string, std::string>> files = {{"text", text}};
    for (bool twoByte : {false, true}) {
        std::string b(kBinarySentinel);
        for (const Value& v : values) {
            if (!twoByte && v.code >= 255) {
                b += '\xFF';
                appendBinaryTag(b, true, v.code, "");
            } else {
                appendBinaryTag(b, twoByte, v.code, "");
            }
            b += v.code == 1004 ? std::string(1, static_cast<char>(v.raw.size())) + v.raw : v.raw + '\0';
        }
        files.emplace_back(twoByte ? "binary, two-byte codes" : "binary, one-byte codes", b);
    }
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        Document doc = parse(bytes);
        ASSERT_EQ(doc.tagCount(), values.size());
        for (TagIndex i = 0; i < values.size(); ++i) {
            EXPECT_EQ(doc.code(i), values[i].code) << "tag " << i;
            EXPECT_EQ(doc.value(i), what == "text" ? values[i].text : values[i].raw) << "tag " << i;
        }
    }
}

// Real values are read to the same double a correctly rounding reader gives (glibc's strtod),
// bit for bit, whether they take the short way for plain decimals or not; what is not a number
// stays refused.
TEST(DxfReader, RealValuesReadToTheCorrectlyRoundedDouble) {
    auto sameAsStrtod = [](const std::string& text) {
        SCOPED_TRACE(text);
        auto parsed = parseReal(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)));
    };
    for (const char* text : {"0", "-0.0", "-0", "1.", ".5", "2.5000", "0.1", "-123.4567", "9007199254740992",
                             "9007199254740993", "9007199254740993.5", "0.0000000000000000000001",
                             "0.00000000000000000000001", "1234567890123456789", "12345678901234567890",
                             "3.141592653589793238", "1e5", "-2.5E-3", "+7.25", "  42.125 "})
        sameAsStrtod(text);
    std::mt19937_64 random(16);
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        const int fraction = static_cast<int>(random() % 24);
        const double magnitude = std::ldexp(static_cast<double>(random() % (1ull << 53)), -static_cast<int>(random() % 60));
        std::snprintf(text, sizeof text, "%s%.*f", random() % 2 ? "-" : "", fraction, magnitude);
        sameAsStrtod(text);
    }
    for (const char* bad : {"", ".", "-", "1.2.3", "1,5", "--1", "0x10", "1e", "abc"})
        EXPECT_FALSE(parseReal(bad)) << bad;
}
