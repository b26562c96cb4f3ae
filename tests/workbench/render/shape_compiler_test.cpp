// The symbol font and our shape compiler: qpx.shp compiles, reads back shape for shape, and has
// its symbols where the symbol menu expects them; the compiler refuses bad sources by line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ShapeSource.h"
#include "test_fonts.h"
#include "workbench/render/ShapeProgram.h"

namespace {

using wb::render::ShxKind;

TEST(SymbolFont, ReadsBackEveryShapeOfItsSource)
{
    const auto parsed = shpc::parseShapeSource(qpxSource());
    ASSERT_TRUE(std::holds_alternative<shpc::ShapeSource>(parsed));
    const auto& source = std::get<shpc::ShapeSource>(parsed);

    const wb::render::ShxFile font = readCompiled(compileSource(qpxSource()));
    EXPECT_EQ(font.kind, ShxKind::Shapes);
    EXPECT_EQ(font.description, "Zendry QPX symbol font");
    EXPECT_EQ(font.above, 24);
    EXPECT_EQ(font.below, 8);
    EXPECT_TRUE(font.damage.empty()) << font.damage;
    ASSERT_EQ(font.shapes.size(), source.shapes.size());
    for (const auto& [number, shape] : source.shapes) {
        const auto found = font.shapes.find(number);
        ASSERT_NE(found, font.shapes.end()) << "shape " << number;
        EXPECT_EQ(found->second, std::string(shape.bytes.begin(), shape.bytes.end())) << "shape " << number;
        const auto drawing = wb::render::drawShape(font, number);
        ASSERT_TRUE(drawing.has_value());
        EXPECT_TRUE(drawing->problem.empty()) << "shape " << number << ": " << drawing->problem;
    }
}

TEST(SymbolFont, HasTheWholePrintableWindows1251Set)
{
    const wb::render::ShxFile font = readCompiled(compileSource(qpxSource()));
    for (int code = 32; code <= 255; ++code) {
        if (code == 127 || code == 152)  // DEL, and the one byte Windows-1251 leaves unassigned
            continue;
        EXPECT_TRUE(font.shapes.count(code)) << "code " << code;
    }
}

// The symbol menu's numbers draw something (the switches move the pen instead).
TEST(SymbolFont, DrawsTheSymbolsAtTheMenuNumbers)
{
    const wb::render::ShxFile font = readCompiled(compileSource(qpxSource()));
    for (int code : {130, 133, 134, 136, 137, 138, 139, 142, 143, 189}) {
        const auto drawing = wb::render::drawShape(font, code);
        ASSERT_TRUE(drawing.has_value()) << code;
        EXPECT_FALSE(drawing->strokes.empty()) << code;
        EXPECT_GT(drawing->end.x(), 0.0) << code;
    }
    struct Switch {
        int code;
        double rise;
    };
    for (const Switch s : {Switch{172, 12}, Switch{173, -12}, Switch{174, -8}, Switch{175, 8}}) {
        const auto drawing = wb::render::drawShape(font, s.code);
        ASSERT_TRUE(drawing.has_value()) << s.code;
        EXPECT_TRUE(drawing->strokes.empty()) << s.code;
        EXPECT_DOUBLE_EQ(drawing->end.x(), 0.0) << s.code;
        EXPECT_DOUBLE_EQ(drawing->end.y(), s.rise) << s.code;
    }
}

TEST(SymbolFont, IsBuiltIntoTheDataFolder)
{
    std::ifstream in(buildDataFolder() / "qpx.shx", std::ios::binary);
    ASSERT_TRUE(in) << "the build writes qpx.shx into its data folder";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), compileSource(qpxSource()));
}

TEST(ShapeCompiler, CompilesUnicodeAndBigFonts)
{
    const wb::render::ShxFile unicode = readCompiled(compileSource(
        "*UNIFONT,6,Test unicode font\n10,3,0,0,0,0\n*00041,5,A\n1,8,(5,10),0\n*0044E,3,CYR\n2,050,0\n"));
    EXPECT_EQ(unicode.kind, ShxKind::Unifont);
    EXPECT_EQ(unicode.description, "Test unicode font");
    EXPECT_EQ(unicode.above, 10);
    EXPECT_EQ(unicode.shapes.size(), 2u);
    EXPECT_EQ(unicode.shapes.at(0x41), std::string("\x01\x08\x05\x0a\x00", 5));
    EXPECT_TRUE(unicode.shapes.count(0x44E));

    const wb::render::ShxFile big = readCompiled(compileSource(
        "*BIGFONT 2,2,081,09F,0E0,0FC\n*0,5,Test big font\n12,0,0,12,0\n*08140,3,first\n2,0C0,0\n*0889F,2,second\n010,0\n"));
    EXPECT_EQ(big.kind, ShxKind::Bigfont);
    EXPECT_EQ(big.above, 12);
    ASSERT_EQ(big.leadByteRanges.size(), 2u);
    EXPECT_TRUE(big.isLeadByte(0x88));
    EXPECT_FALSE(big.isLeadByte(0xA0));
    EXPECT_EQ(big.shapes.at(0x8140), std::string("\x02\xc0\x00", 3));
    EXPECT_EQ(big.shapes.at(0x889F), std::string("\x10\x00", 2));
}

struct BadSource {
    const char* what;
    const char* source;
    int line;
    const char* message;  // a part of the message
};

class ShapeCompilerRefuses : public testing::TestWithParam<BadSource> {};

TEST_P(ShapeCompilerRefuses, NamingTheLine)
{
    const auto parsed = shpc::parseShapeSource(GetParam().source);
    ASSERT_TRUE(std::holds_alternative<shpc::SourceError>(parsed));
    const auto& error = std::get<shpc::SourceError>(parsed);
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

constexpr const char* kFontRecord = "*0,4,t\n6,2,0,0\n";

INSTANTIATE_TEST_SUITE_P(
    BadSources, ShapeCompilerRefuses,
    testing::Values(BadSource{"too_many_bytes", "*0,4,t\n6,2,0,0\n*65,2,A\n1,2,0\n", 4, "more than its 2 bytes"},
                    BadSource{"too_few_bytes", "*0,4,t\n6,2,0,0\n*65,4,A\n1,0\n", 3, "has 2 of its 4 bytes"},
                    BadSource{"no_closing_zero", "*0,4,t\n6,2,0,0\n*65,2,A\n1,2\n", 4, "does not end with 0"},
                    BadSource{"not_a_byte", "*0,4,t\n6,2,0,0\n; comment\n*65,2,A\n1,300,0\n", 5, "\"300\" is not a byte"},
                    BadSource{"bad_hex", "*0,4,t\n6,2,0,0\n*65,2,A\n0G1,0\n", 4, "\"0G1\" is not a byte"},
                    BadSource{"twice", "*0,4,t\n6,2,0,0\n*65,1,A\n0\n*041,1,A\n0\n", 5, "first on line 3"},
                    BadSource{"no_header", "*0,4,t\n6,2,0,0\n1,2,0\n", 3, "expected a shape header"},
                    BadSource{"no_font_record", "*65,1,A\n0\n", 2, "no font record"},
                    BadSource{"bad_number", "*0,4,t\n6,2,0,0\n*70000,1,A\n0\n", 3, "not between 0 and 65535"},
                    BadSource{"bad_count", "*0,4,t\n6,2,0,0\n*65,0,A\n", 3, "is not between 1 and 2000"},
                    BadSource{"late_unifont", "*0,4,t\n6,2,0,0\n*UNIFONT,6,u\n1,1,0,0,0,0\n", 3, "first record"},
                    BadSource{"bigfont_ranges", "*BIGFONT 1,2,081,09F\n", 1, "range bounds follow"}),
    [](const testing::TestParamInfo<BadSource>& info) { return std::string(info.param.what); });

TEST(ShapeCompiler, KeepsTheFontRecordOfShapeFonts)
{
    const wb::render::ShxFile font = readCompiled(compileSource(std::string(kFontRecord) + "*65,1,A\n0\n"));
    EXPECT_EQ(font.above, 6);
    EXPECT_EQ(font.below, 2);
    EXPECT_EQ(font.description, "t");
}

}  // namespace
