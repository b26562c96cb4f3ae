// Broken drawings are refused whole, with one message that says where and what was expected.
#include <gtest/gtest.h>

#include "workbench/dxf/BinaryTokenizer.h"
#include "workbench/dxf/Loader.h"

using namespace wb::dxf;

namespace {

// One broken drawing. expectedMessage need only occur within the real message, so some cases give
// just its telling part.
struct BadInput {
    const char* what;
    std::string bytes;
    std::string expectedMessage;
};

const std::string kGood = "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1.5\n0\nENDSEC\n0\nEOF\n";

// The length of 19 is given because the bytes contain NULs, at which a plain literal would end.
// The literal is split after \x02 since the E of ENTITIES would otherwise be read as another hex
// digit.
std::string binaryStart() {
    return std::string(kBinarySentinel) + std::string("\0SECTION\0\x02" "ENTITIES\0", 19);
}

// Text cases name the line, counted from 1, and binary cases the byte offset, counted from 0. The
// sentinel takes 22 bytes and binaryStart 41 in all, so in "binary cut inside a string" the group
// code is at byte 41 and its text starts at 42. In the real case the value starts at byte 50, with
// two of its eight bytes present. The last chunk announces 0xF0, or 240, bytes and has two.
std::vector<BadInput> badInputs() {
    return {
        {"empty file", "", "bad.dxf: the file is empty"},
        {"truncated before EOF", kGood.substr(0, kGood.size() - 6),
         "bad.dxf:11: the file ends here without 0/EOF"},
        {"truncated inside a value", kGood.substr(0, 34), "bad.dxf:8: the file ends inside the value of group code 40"},
        {"group code that is no number", "0\nSECTION\nX2\nENTITIES\n",
         "bad.dxf:3: expected a group code (an integer), found 'X2'"},
        {"group code out of range", "0\nSECTION\n5000\nx\n", "bad.dxf:3: group code 5000 is outside 0..1071"},
        {"negative group code", "0\nSECTION\n-1\nx\n", "bad.dxf:3: group code -1 is outside"},
        {"group code of more than six digits", "0\nSECTION\n0012345678\nx\n",
         "bad.dxf:3: group code 0012345678 is outside 0..1071"},
        {"real too large for a double", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1e309\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 40 expects a real number, found '1e309'"},
        {"negative real too large for a double",
         "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n-123456789" + std::string(310, '0') + ".5\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 40 expects a real number, found '-123456789000"},
        {"real that is not a number", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\nnan\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 40 expects a real number, found 'nan'"},
        {"real with letters", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1.5mm\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 40 expects a real number, found '1.5mm'"},
        {"integer with a fraction", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n62\n1.5\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 62 expects an integer, found '1.5'"},
        {"int16 out of range", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n70\n99999999\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:8: group code 70 expects an integer"},
        {"unterminated section", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n0\nEOF\n",
         "bad.dxf:7: section ENTITIES opened at line 1 is not closed: expected 0/ENDSEC, found 0/EOF"},
        {"section without a name", "0\nSECTION\n8\nENTITIES\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:3: expected 2/<section name> after 0/SECTION"},
        {"polyline without SEQEND",
         "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n0\nVERTEX\n0\nLINE\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:5: 0/POLYLINE is not ended: expected 0/SEQEND before 0/LINE"},
        {"insert with attributes without SEQEND",
         "0\nSECTION\n2\nENTITIES\n0\nINSERT\n66\n1\n0\nATTRIB\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:5: 0/INSERT is not ended: expected 0/SEQEND before 0/ENDSEC"},
        {"block without ENDBLK", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n0\nLINE\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:5: 0/BLOCK is not ended: expected 0/ENDBLK before 0/ENDSEC"},
        {"table without ENDTAB", "0\nSECTION\n2\nTABLES\n0\nTABLE\n0\nLAYER\n0\nENDSEC\n0\nEOF\n",
         "bad.dxf:5: 0/TABLE is not ended: expected 0/ENDTAB before 0/ENDSEC"},
        {"entity outside any section", "0\nLINE\n0\nEOF\n", "bad.dxf:1: expected 0/SECTION or 0/EOF, found 0/LINE"},
        {"binary cut inside a string", binaryStart() + std::string("\0CIRC", 5),
         "bad.dxf: byte 42: the binary file is cut short: the text of group code 0 has no terminating NUL"},
        {"binary cut inside a real", binaryStart() + std::string("\0CIRCLE\0\x28\x01\x02", 11),
         "bad.dxf: byte 50: the binary file is cut short: group code 40 needs 8 bytes"},
        {"binary cut after the sentinel", std::string(kBinarySentinel),
         "bad.dxf: byte 22: the binary file is cut short: expected a group code"},
        {"binary chunk longer than the file", binaryStart() + std::string("\0CIRCLE\0\xFF\xEC\x03\xF0zz", 14),
         "announces 240 bytes"},
    };
}

// GoogleTest finds this by argument type, so a failing case is shown by its description rather
// than by raw bytes. It has to stay in the namespace of BadInput.
void PrintTo(const BadInput& input, std::ostream* os) { *os << input.what; }

class DxfBadInput : public testing::TestWithParam<BadInput> {};

}  // namespace

TEST_P(DxfBadInput, IsRefusedWithOneMessageNamingThePlace) {
    const BadInput& input = GetParam();
    auto doc = parseDocument(input.bytes, "bad.dxf");
    // Must stop the test here, as the checks below read the error, which exists only when parsing
    // failed.
    ASSERT_FALSE(doc.ok()) << input.what;
    EXPECT_NE(doc.error().message.find(input.expectedMessage), std::string::npos)
        << input.what << ": " << doc.error().message;
    EXPECT_EQ(doc.error().message.find('\n'), std::string::npos) << "one line: " << doc.error().message;
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfBadInput, testing::ValuesIn(badInputs()),
                         [](const testing::TestParamInfo<BadInput>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "truncated before EOF" becomes "truncated_before_EOF".
                             // Descriptions must still differ after the replacement, because
                             // duplicate names are rejected.
                             std::string name = info.param.what;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(DxfBadInput, EveryPrefixOfAGoodFileIsRefusedNotHalfLoaded) {
    // Runs from the empty prefix to the one of 50 bytes, which ends in "EO". The prefix of 51
    // bytes is left out: it lacks only the final newline and already holds the whole EOF marker.
    for (std::size_t n = 0; n + 1 < kGood.size(); ++n) {
        auto doc = parseDocument(kGood.substr(0, n), "cut.dxf");
        EXPECT_FALSE(doc.ok()) << "prefix of " << n << " bytes was accepted";
    }
}

// Covers loading by path, where the message starts with the path and the reason comes from the
// system.
TEST(DxfBadInput, MissingFileAndFolderSayWhy) {
    auto missing = loadDocument("/nonexistent-folder/plan.dxf");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "/nonexistent-folder/plan.dxf: cannot open: No such file or directory");
    // On POSIX systems a folder can be opened for reading, so a failed open alone would not reveal
    // it; the message must say that the path is a folder.
    auto folder = loadDocument(ZENDRY_SOURCE_DIR);
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.error().message.find("is a folder"), std::string::npos) << folder.error().message;
}
