// The SHX reader and the shape interpreter: what shape bytes draw, and damaged fonts (stack
// overflow and underflow, shapes that draw themselves, code 14 skipping commands with operands,
// definitions and files cut short) read and drawn without a crash, the damage named.
#include <gtest/gtest.h>

#include <cmath>

#include "test_fonts.h"
#include "workbench/render/ShapeProgram.h"

namespace {

using wb::render::drawShape;
using wb::render::ShxFile;

// A shape font with capitals 10 high and the given shape definitions.
ShxFile fontWith(const std::string& shapes) { return readCompiled(compileSource("*0,4,test\n10,3,0,0\n" + shapes)); }

wb::render::Box boundsOf(const wb::render::ShapeDrawing& drawing)
{
    wb::render::Box box;
    for (const auto& stroke : drawing.strokes)
        for (const QPointF& p : stroke)
            box.add(p);
    return box;
}

struct Case {
    const char* what;
    const char* shapes;  // shape 65 is drawn
    double endX, endY;
    std::size_t strokes;
    const char* problem;  // a part of the problem noted, or "" for none
};

class ShapeBytes : public testing::TestWithParam<Case> {};

TEST_P(ShapeBytes, Draw)
{
    const Case& c = GetParam();
    const ShxFile font = fontWith(c.shapes);
    const auto drawing = drawShape(font, 65);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_NEAR(drawing->end.x(), c.endX, 1e-9);
    EXPECT_NEAR(drawing->end.y(), c.endY, 1e-9);
    EXPECT_EQ(drawing->strokes.size(), c.strokes);
    if (*c.problem)
        EXPECT_NE(drawing->problem.find(c.problem), std::string::npos) << drawing->problem;
    else
        EXPECT_EQ(drawing->problem, "");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBytes,
    testing::Values(
        Case{"vectors", "*65,4,A\n040,034,03C,0\n", 4, 0, 1, ""},
        Case{"half_step_directions", "*65,3,A\n021,027,0\n", 0, 2, 1, ""},
        Case{"pen_up_and_down", "*65,5,A\n2,040,1,040,0\n", 8, 0, 1, ""},
        Case{"scale_down_and_up", "*65,7,A\n3,2,040,4,3,020,0\n", 5, 0, 1, ""},
        Case{"displacements", "*65,11,A\n8,(3,-2),9,(1,1),(-1,4),(0,0),0\n", 3, 3, 1, ""},
        Case{"push_and_pop", "*65,5,A\n5,040,6,014,0\n", 0, 1, 2, ""},
        Case{"subshape", "*66,2,B\n040,0\n*65,4,A\n7,66,014,0\n", 4, 1, 1, ""},
        Case{"stack_overflow_stops_the_shape", "*65,9,A\n5,5,5,5,5,8,(1,1),0\n", 0, 0, 0, "overflows"},
        Case{"stack_underflow_is_ignored", "*65,5,A\n6,8,(2,0),0\n", 2, 0, 1, "underflows"},
        Case{"shape_drawing_itself", "*65,4,A\n040,7,65,0\n", 4, 0, 1, "draws itself"},
        Case{"shapes_drawing_each_other", "*66,3,B\n7,65,0\n*65,4,A\n040,7,66,0\n", 4, 0, 1, "draws itself"},
        Case{"missing_subshape", "*65,3,A\n7,99,0\n", 0, 0, 0, "does not exist"},
        Case{"code_14_skips_a_displacement", "*65,8,A\n14,8,(5,5),8,(1,0),0\n", 1, 0, 1, ""},
        Case{"code_14_skips_a_sequence", "*65,12,A\n14,9,(1,1),(2,2),(0,0),8,(1,0),0\n", 1, 0, 1, ""},
        Case{"code_14_skips_a_subshape", "*66,4,B\n8,(5,0),0\n*65,7,A\n14,7,66,8,(1,0),0\n", 1, 0, 1, ""},
        Case{"code_14_skips_an_arc", "*65,7,A\n14,12,(2,0,127),020,0\n", 2, 0, 1, ""},
        Case{"code_14_skips_a_scale", "*65,5,A\n14,3,2,040,0\n", 4, 0, 1, ""},
        Case{"code_14_skips_a_bulge_sequence", "*65,11,A\n14,13,(1,1,10),(0,0),8,(1,0),0\n", 1, 0, 1, ""},
        Case{"scale_zero", "*65,4,A\n3,0,040,0\n", 4, 0, 1, "scale factor 0"},
        Case{"unknown_command", "*65,3,A\n15,040,0\n", 4, 0, 1, "unknown command 15"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(ShapeArcs, OctantArcDrawsAFullCircleBackToItsStart)
{
    const auto drawing = drawShape(fontWith("*65,4,A\n10,(2,0),0\n"), 65);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_NEAR(drawing->end.x(), 0.0, 1e-9);
    EXPECT_NEAR(drawing->end.y(), 0.0, 1e-9);
    const auto box = boundsOf(*drawing);
    EXPECT_NEAR(box.left, -4.0, 1e-9);
    EXPECT_NEAR(box.top, 2.0, 1e-2);
    EXPECT_NEAR(box.bottom, -2.0, 1e-2);
}

TEST(ShapeArcs, OctantArcClockwiseQuarter)
{
    // From octant 2 (the top) clockwise over 2 octants: to the right end of a circle of 3.
    const auto drawing = drawShape(fontWith("*65,4,A\n10,(3,-022),0\n"), 65);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_NEAR(drawing->end.x(), 3.0, 1e-9);
    EXPECT_NEAR(drawing->end.y(), -3.0, 1e-9);
}

TEST(ShapeArcs, FractionalArcEndsOffTheOctantBoundaries)
{
    // From 55 to 95 degrees on a circle of 3 (the host family's documented example).
    const auto drawing = drawShape(fontWith("*65,7,A\n11,(56,28,0,3,012),0\n"), 65);
    ASSERT_TRUE(drawing.has_value());
    const double start = (45.0 + 56 * 45.0 / 256) * M_PI / 180, end = (90.0 + 28 * 45.0 / 256) * M_PI / 180;
    EXPECT_NEAR(drawing->end.x(), 3 * (std::cos(end) - std::cos(start)), 1e-9);
    EXPECT_NEAR(drawing->end.y(), 3 * (std::sin(end) - std::sin(start)), 1e-9);
}

TEST(ShapeArcs, BulgeArcCounterClockwiseBulgesToTheRight)
{
    const auto drawing = drawShape(fontWith("*65,5,A\n12,(4,0,127),0\n"), 65);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_NEAR(drawing->end.x(), 4.0, 1e-9);
    EXPECT_NEAR(boundsOf(*drawing).bottom, -2.0, 1e-2);
    EXPECT_NEAR(boundsOf(*drawing).top, 0.0, 1e-9);
}

TEST(ShapeDefinitions, CutShortInsideACommandOrWithoutTheirZero)
{
    ShxFile font = fontWith("*65,1,A\n0\n");
    font.shapes[65] = std::string("\x01\x40\x08\x01", 4);  // a displacement without its second operand
    auto drawing = drawShape(font, 65);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_NE(drawing->problem.find("cut off"), std::string::npos) << drawing->problem;
    EXPECT_EQ(drawing->strokes.size(), 1u);

    font.shapes[65] = std::string("\x40\x34", 2);
    drawing = drawShape(font, 65);
    EXPECT_NE(drawing->problem.find("without its closing 0"), std::string::npos) << drawing->problem;
    EXPECT_DOUBLE_EQ(drawing->end.y(), 3.0);

    font.shapes[65] = std::string("\x0e", 1);
    drawing = drawShape(font, 65);
    EXPECT_NE(drawing->problem.find("code 14 at the end"), std::string::npos) << drawing->problem;

    EXPECT_FALSE(drawShape(font, 66).has_value());
}

// Every prefix of a compiled font reads as a refusal with a reason or as a font whose damage is
// named, and whatever shapes it still has draw without a crash.
void expectEveryPrefixIsHandled(const std::string& whole, std::size_t drawEvery)
{
    for (std::size_t length = 0; length < whole.size(); ++length) {
        auto parsed = wb::render::parseShx(std::string_view(whole).substr(0, length));
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            EXPECT_FALSE(error->empty());
            continue;
        }
        const ShxFile& font = std::get<ShxFile>(parsed);
        EXPECT_FALSE(font.damage.empty()) << "a file cut at " << length << " of " << whole.size() << " bytes";
        if (length % drawEvery == 0)
            for (const auto& [number, bytes] : font.shapes)
                drawShape(font, number);
    }
}

TEST(DamagedFonts, TruncatedShapeFont)
{
    const std::string whole = compileSource(qpxSource());
    expectEveryPrefixIsHandled(whole, 97);
    const auto cutInIndex = wb::render::parseShx(std::string_view(whole).substr(0, 40));
    ASSERT_TRUE(std::holds_alternative<std::string>(cutInIndex));
    EXPECT_NE(std::get<std::string>(cutInIndex).find("index is cut off"), std::string::npos);
    const auto cutInShapes = wb::render::parseShx(std::string_view(whole).substr(0, whole.size() - 100));
    ASSERT_TRUE(std::holds_alternative<ShxFile>(cutInShapes));
    EXPECT_NE(std::get<ShxFile>(cutInShapes).damage.find("cut off"), std::string::npos);
    EXPECT_TRUE(std::get<ShxFile>(cutInShapes).shapes.count(65));
}

TEST(DamagedFonts, TruncatedUnicodeAndBigFonts)
{
    expectEveryPrefixIsHandled(compileSource("*UNIFONT,6,u\n10,3,0,0,0,0\n*00041,3,A\n1,040,0\n*0044E,3,B\n2,034,0\n"), 1);
    expectEveryPrefixIsHandled(
        compileSource("*BIGFONT 2,1,081,09F\n*0,5,b\n10,0,0,10,0\n*08140,3,A\n1,040,0\n*08141,5,B\n7,0,081,040,0\n"), 1);
}

TEST(DamagedFonts, NotAShapeFontAtAll)
{
    for (const char* bytes : {"", "AutoCAD-86", "Hello, world\r\n\x1a", "AutoCAD-86 shapes 2.0\r\n\x1a\0\0"}) {
        const auto parsed = wb::render::parseShx(bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << bytes;
    }
    // A damaged header is named on one printable line, as the command line shows it.
    const auto damaged = wb::render::parseShx(std::string_view("AutoCAD-86 sha\n\x03pes\r\n\x1a", 22));
    ASSERT_TRUE(std::holds_alternative<std::string>(damaged));
    EXPECT_EQ(std::get<std::string>(damaged), "unknown shape font kind \"sha\\x0A\\x03pes\"");
}

TEST(BigFonts, SubshapesByTwoByteNumbers)
{
    const ShxFile font = readCompiled(
        compileSource("*BIGFONT 2,1,081,09F\n*0,5,b\n10,0,0,10,0\n*08140,2,A\n040,0\n*08141,6,B\n7,0,081,040,014,0\n"));
    const auto drawing = drawShape(font, 0x8141);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_EQ(drawing->problem, "");
    EXPECT_DOUBLE_EQ(drawing->end.x(), 4.0);
    EXPECT_DOUBLE_EQ(drawing->end.y(), 1.0);
}

TEST(UnicodeFonts, SubshapesByTwoByteNumbers)
{
    const ShxFile font =
        readCompiled(compileSource("*UNIFONT,6,u\n10,3,0,0,0,0\n*00041,2,A\n040,0\n*0044E,5,B\n7,(0,041),034,0\n"));
    const auto drawing = drawShape(font, 0x44E);
    ASSERT_TRUE(drawing.has_value());
    EXPECT_EQ(drawing->problem, "");
    EXPECT_DOUBLE_EQ(drawing->end.x(), 4.0);
    EXPECT_DOUBLE_EQ(drawing->end.y(), 3.0);
}

}  // namespace
