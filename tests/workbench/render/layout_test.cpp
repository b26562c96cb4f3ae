// Text layout against a recording painter: where single-line text and MTEXT are placed (boxes,
// glyph transforms), which runs and which over- and underline segments are asked to be drawn.
// Most cases use the "box" test font, whose glyphs are rectangles of known size.
#include <gtest/gtest.h>

#include <cmath>

#include "recording_painter.h"
#include "test_drawing.h"
#include "test_fonts.h"
#include "workbench/render/MTextLayout.h"
#include "workbench/render/MTextParser.h"
#include "workbench/render/SingleLineLayout.h"
#include "workbench/render/TextCodes.h"

namespace {

using namespace wb::render;

// Lays out short strings at height 10, replays the layout through record() into a RecordingPainter
// and compares the recorded runs, strokes and decorations with numbers worked out by hand. The
// fixture sets up its fonts anew for each test. line() prepares single-line text that a test
// adjusts before calling layoutSingleLine, while mtext() parses and lays out in one go. The
// expected numbers rest on the box font: at height 10 a letter or a space advances 8 and a
// letter's rectangle is 6 wide, so "AA" measures 8 + 6 = 14.
class Layout : public testing::Test {
protected:
    void SetUp() override
    {
        // The font file has to be in the folder before a font is asked for, so it is written
        // before the library is made.
        folder.write("box.shx", compileSource(boxFontSource()));
        fonts = testFonts(folder.path().string());
        // Asked for in capitals and without an extension, yet expected to resolve to box.shx, the
        // name the fallback test below reads back from the run.
        box = &fontOfFile("BOX");
        qpx = &fontOfFile("qpx");
    }

    const Font& fontOfFile(const std::string& fileName)
    {
        FontRequest request;
        request.fileName = fileName;
        return fonts->fontFor(request, "ANSI_1251");
    }

    // Leaves position, alignment, rotation and modes at their defaults for the test to set. A null
    // font means the box font.
    SingleLineText line(const std::string& text, const Font* font = nullptr) const
    {
        SingleLineText single;
        single.items = decodeTextCodes(text, cp1251);
        single.font = font ? font : box;
        single.height = 10;
        return single;
    }

    // The height 10 is needed twice: the parser resolves relative heights such as \H2x; against
    // it, and the frame carries it into the layout. Any height the caller put in the frame is
    // overwritten. The font callback ignores the span's format, so font codes in the contents do
    // not change the metrics.
    TextLayout mtext(const std::string& contents, const MTextFrame& frame) const
    {
        MTextFrame withHeight = frame;
        withHeight.height = 10;
        return layoutMText(parseMText(contents, 10, cp1251), withHeight, [&](const SpanFormat&) -> const Font& { return *box; });
    }

    // Declared before the library so that it is destroyed after it: the font files outlive the
    // object that reads them.
    TempFolder folder;
    std::unique_ptr<FontLibrary> fonts;
    // Both pointers refer to fonts owned by the library and are valid only while it lives.
    const Font* box = nullptr;
    const Font* qpx = nullptr;
    CodePage cp1251{"ANSI_1251"};
};

void expectPoint(const QPointF& actual, double x, double y, const char* what)
{
    EXPECT_NEAR(actual.x(), x, 1e-9) << what;
    EXPECT_NEAR(actual.y(), y, 1e-9) << what;
}

// One row of the table. alignX and alignY are the second point of the text; the first is fixed at
// (100, 50) in the test. Left with Baseline is placed by the first point, the other modes by the
// second or by both.
struct Placement {
    const char* what;
    HorizontalMode horizontal;
    VerticalMode vertical;
    double alignX, alignY;
    double left, bottom, right, top;  // the text's box: "AA" is 14 wide, 10 high
};

// GoogleTest's TestWithParam would bring in a second testing::Test base beside the one in Layout,
// so the parameter comes from WithParamInterface alone.
class Justification : public Layout, public testing::WithParamInterface<Placement> {};

TEST_P(Justification, PlacesTheBox)
{
    const Placement& p = GetParam();
    SingleLineText text = line("AA");
    text.position = QPointF(100, 50);
    text.alignment = QPointF(p.alignX, p.alignY);
    text.horizontal = p.horizontal;
    text.vertical = p.vertical;
    const TextLayout layout = layoutSingleLine(text);
    // Corners run anticlockwise from the bottom left, so 0 and 2 are opposite and together fix an
    // upright box.
    expectPoint(layout.box.corners[0], p.left, p.bottom, "bottom left");
    expectPoint(layout.box.corners[2], p.right, p.top, "top right");
    const RecordingPainter drawn = record(layout);
    ASSERT_EQ(drawn.runs.size(), 1u);
    EXPECT_EQ(drawn.runs[0].text, U"AA");
    // The first rectangle's lower left corner is the box's.
    expectPoint(drawn.runs[0].strokes.front().front(), p.left, p.bottom, "first stroke");
}

// Bottom puts the descender on the point, so with 3 of descender the baseline lands at 80 + 3 =
// 83; Top puts it at 80 - 10 = 70 and Middle at 80 - 5 = 75. For Aligned and Fit the points are 28
// apart and "AA" is 14 wide, a factor of 2: Aligned applies it to the whole text and reaches 50 +
// 20 = 70, Fit only to the width and stays at 60. When both points coincide there is no factor to
// derive, and the text keeps its size and starts at the point.
INSTANTIATE_TEST_SUITE_P(
    Modes, Justification,
    testing::Values(
        Placement{"left", HorizontalMode::Left, VerticalMode::Baseline, 0, 0, 100, 50, 114, 60},
        Placement{"centre", HorizontalMode::Centre, VerticalMode::Baseline, 200, 80, 193, 80, 207, 90},
        Placement{"right", HorizontalMode::Right, VerticalMode::Baseline, 200, 80, 186, 80, 200, 90},
        Placement{"middle", HorizontalMode::Middle, VerticalMode::Baseline, 200, 80, 193, 75, 207, 85},
        Placement{"bottom_left", HorizontalMode::Left, VerticalMode::Bottom, 200, 80, 200, 83, 214, 93},
        Placement{"middle_left", HorizontalMode::Left, VerticalMode::Middle, 200, 80, 200, 75, 214, 85},
        Placement{"top_left", HorizontalMode::Left, VerticalMode::Top, 200, 80, 200, 70, 214, 80},
        Placement{"bottom_centre", HorizontalMode::Centre, VerticalMode::Bottom, 200, 80, 193, 83, 207, 93},
        Placement{"middle_centre", HorizontalMode::Centre, VerticalMode::Middle, 200, 80, 193, 75, 207, 85},
        Placement{"top_right", HorizontalMode::Right, VerticalMode::Top, 200, 80, 186, 70, 200, 80},
        Placement{"aligned_scales_the_height", HorizontalMode::Aligned, VerticalMode::Baseline, 128, 50, 100, 50, 128, 70},
        Placement{"fit_scales_the_width", HorizontalMode::Fit, VerticalMode::Baseline, 128, 50, 100, 50, 128, 60},
        Placement{"aligned_ignores_the_vertical_mode", HorizontalMode::Aligned, VerticalMode::Top, 128, 50, 100, 50, 128, 70},
        Placement{"aligned_without_distance_stays_left", HorizontalMode::Aligned, VerticalMode::Baseline, 100, 50, 100, 50,
                  114, 60}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.what); });

// The points lie 28 apart straight up, so the text is turned a quarter and doubled: its 28 of
// width run up the y axis and its 20 of height point to negative x.
TEST_F(Layout, AlignedFollowsTheDirectionOfItsPoints)
{
    SingleLineText text = line("AA");
    text.alignment = QPointF(0, 28);
    text.horizontal = HorizontalMode::Aligned;
    const TextLayout layout = layoutSingleLine(text);
    expectPoint(layout.box.corners[1], 0, 28, "bottom right");
    expectPoint(layout.box.corners[3], -20, 0, "top left");
}

// Each block starts from a fresh line(), so one effect does not carry over into the next. The text
// sits at the origin, which makes each corner show the transform directly: backwards negates x,
// upside down negates y, and a width factor of 0.5 turns 14 into 7.
TEST_F(Layout, RotationMirrorsWidthFactorAndObliquing)
{
    SingleLineText text = line("AA");
    text.rotation = M_PI / 2;
    TextLayout layout = layoutSingleLine(text);
    expectPoint(layout.box.corners[1], 0, 14, "rotated: bottom right");
    expectPoint(layout.box.corners[3], -10, 0, "rotated: top left");

    text = line("AA");
    text.backwards = true;
    layout = layoutSingleLine(text);
    expectPoint(layout.box.corners[1], -14, 0, "backwards: bottom right");

    text = line("AA");
    text.upsideDown = true;
    layout = layoutSingleLine(text);
    expectPoint(layout.box.corners[2], 14, -10, "upside down: top right");

    text = line("AA");
    text.widthFactor = 0.5;
    layout = layoutSingleLine(text);
    expectPoint(layout.box.corners[2], 7, 10, "width factor: top right");

    text = line("A");
    text.oblique = M_PI / 4;
    // Obliquing is checked on the strokes. At 45 degrees a point shifts right by its own height,
    // so the rectangle's top edge moves from x 0 to 6 over to x 10 to 16.
    const RecordingPainter drawn = record(layoutSingleLine(text));
    const Stroke& rectangle = drawn.runs.at(0).strokes.at(0);
    // Four corners and the return to the first; the indices below depend on this order.
    ASSERT_EQ(rectangle.size(), 5u);
    expectPoint(rectangle[2], 16, 10, "obliqued: top right of the rectangle");
    expectPoint(rectangle[3], 10, 10, "obliqued: top left of the rectangle");
}

struct Lines {
    const char* what;
    const char* text;
    const char* segments;  // "U0-16" an underline from x 0 to 16, "O…" an overline
};

class Decorations : public Layout, public testing::WithParamInterface<Lines> {};

// Builds one string from the recorded lines in the order they were drawn, so a missing, extra or
// reordered segment fails the comparison.
TEST_P(Decorations, AreSegmentsAlongTheirCharacters)
{
    const RecordingPainter drawn = record(layoutSingleLine(line(GetParam().text)));
    std::string segments;
    for (const Decoration& d : drawn.lines) {
        if (!segments.empty())
            segments += ' ';
        // A kind other than the two becomes '?', which matches no expected string.
        segments += d.kind == Decoration::Underline ? 'U' : d.kind == Decoration::Overline ? 'O' : '?';
        // The casts drop fractions, so the cases use segments whose ends are whole numbers.
        segments += std::to_string(static_cast<int>(d.from.x())) + "-" + std::to_string(static_cast<int>(d.to.x()));
        // Lines sit a fifth of the height outside the capitals: 2 below the baseline and 2 above
        // the top at 10.
        EXPECT_DOUBLE_EQ(d.from.y(), d.kind == Decoration::Underline ? -2.0 : 12.0);
    }
    EXPECT_EQ(segments, GetParam().segments);
}

// Segments cover whole advances, not the ink: "AB" gives 0 to 16 although its rectangles end at
// 14. In "A%%uB A" the underline starts after the first advance of 8 and, never being switched
// off, runs through the space to 4 * 8 = 32.
INSTANTIATE_TEST_SUITE_P(Codes, Decorations,
                         testing::Values(Lines{"underline", "%%uAB%%u", "U0-16"},
                                         Lines{"overline_on_one", "%%oA%%oB", "O0-8"},
                                         Lines{"both", "%%o%%uAB", "O0-16 U0-16"},
                                         Lines{"unpaired_runs_to_the_end", "A%%uB A", "U8-32"},
                                         Lines{"two_runs", "%%uA%%uB%%uA", "U0-8 U16-24"},
                                         Lines{"over_a_space", "%%uA A%%u", "U0-24"},
                                         Lines{"toggle_at_the_end_draws_nothing", "AB%%o", ""}),
                         [](const testing::TestParamInfo<Lines>& info) { return std::string(info.param.what); });

// The box font has neither the Cyrillic letter nor the percent sign. A "%%" with no code after it
// stays as text, and neighbouring characters that fall back share one run.
TEST_F(Layout, CharactersTheFontLacksComeFromTheStrokeFont)
{
    const RecordingPainter drawn = record(layoutSingleLine(line("AЖ%%")));
    ASSERT_EQ(drawn.runs.size(), 2u);
    EXPECT_EQ(drawn.runs[0].font, "box.shx");
    EXPECT_EQ(drawn.runs[0].text, U"A");
    EXPECT_EQ(drawn.runs[1].font, fonts->strokeFont().name());
    EXPECT_EQ(drawn.runs[1].text, U"Ж%%");
}

// A number code takes three digits, so "%%1722" is switch 172 followed by the character 2. Odd
// indices in the glyph list are the switches, even ones the visible characters.
TEST_F(Layout, SymbolFontSwitchesRaiseAndLowerWhatFollows)
{
    const RecordingPainter drawn = record(layoutSingleLine(line("H%%1722%%173x%%174i%%175", qpx)));
    ASSERT_EQ(drawn.runs.size(), 1u);
    const auto& glyphs = drawn.runs[0].glyphTransforms;
    ASSERT_EQ(glyphs.size(), 8u);  // the switches are glyphs that only move the pen
    EXPECT_DOUBLE_EQ(glyphs[0].dy(), 0.0);
    EXPECT_DOUBLE_EQ(glyphs[2].dy(), 5.0);   // half a capital up
    EXPECT_DOUBLE_EQ(glyphs[4].dy(), 0.0);
    EXPECT_NEAR(glyphs[6].dy(), -10.0 / 3, 1e-9);  // a third down
}

// The run's text holds the code page's characters for the numbers, but the glyphs must come from
// the symbol font itself and not from the fallback.
TEST_F(Layout, SymbolFontDrawsItsSymbolsFromItsOwnNumbers)
{
    const RecordingPainter drawn = record(layoutSingleLine(line("%%139%%142", qpx)));
    ASSERT_EQ(drawn.runs.size(), 1u);
    EXPECT_EQ(drawn.runs[0].font, "qpx.shx");
    EXPECT_EQ(drawn.runs[0].text, U"\u2039\u040B");  // what 139 and 142 are in Windows-1251
    EXPECT_FALSE(drawn.runs[0].strokes.empty());
}

struct Attachment {
    int point;
    double left, bottom;
};

// Points 1 to 3 hang the box from its top, 4 to 6 from its middle and 7 to 9 from its bottom, each
// row going left, centre, right. For point 5 the 14 by 13 box starts at (-7, -6.5).
class MTextAttachment : public Layout, public testing::WithParamInterface<Attachment> {};

TEST_P(MTextAttachment, HangsTheBoxFromTheLocation)
{
    MTextFrame frame;
    frame.attachment = GetParam().point;
    frame.location = QPointF(0, 0);
    const TextLayout layout = mtext("AA", frame);  // 14 wide, 10 high and 3 of descender
    expectPoint(layout.box.corners[0], GetParam().left, GetParam().bottom, "bottom left");
    expectPoint(layout.box.corners[2], GetParam().left + 14, GetParam().bottom + 13, "top right");
}

INSTANTIATE_TEST_SUITE_P(Points, MTextAttachment,
                         testing::Values(Attachment{1, 0, -13}, Attachment{2, -7, -13}, Attachment{3, -14, -13},
                                         Attachment{4, 0, -6.5}, Attachment{5, -7, -6.5}, Attachment{6, -14, -6.5},
                                         Attachment{7, 0, 0}, Attachment{8, -7, 0}, Attachment{9, -14, 0}),
                         [](const testing::TestParamInfo<Attachment>& info) {
                             return "point_" + std::to_string(info.param.point);
                         });

// The baselines of the runs, top down.
std::vector<double> baselines(const RecordingPainter& drawn)
{
    // Only neighbouring glyphs are compared, so a raised or lowered glyph would count as another
    // line; callers that count lines use text without such shifts.
    std::vector<double> ys;
    for (const auto& run : drawn.runs)
        for (const QTransform& glyph : run.glyphTransforms)
            if (ys.empty() || std::abs(ys.back() - glyph.dy()) > 1e-9)
                ys.push_back(glyph.dy());
    return ys;
}

// A width of 0 turns wrapping off. At 30 even two words (38) are too wide, giving three lines; at
// 40 two fit and the third wraps.
TEST_F(Layout, MTextWrapsAtTheReferenceWidth)
{
    MTextFrame frame;
    frame.width = 30;
    EXPECT_EQ(baselines(record(mtext("AA AA AA", frame))).size(), 3u);
    frame.width = 40;  // "AA AA" is 38 wide: the trailing space does not count
    const RecordingPainter drawn = record(mtext("AA AA AA", frame));
    EXPECT_EQ(baselines(drawn).size(), 2u);
    frame.width = 0;
    EXPECT_EQ(baselines(record(mtext("AA AA AA", frame))).size(), 1u);
    frame.width = 5;  // a word wider than the box stays whole on its own line
    EXPECT_EQ(baselines(record(mtext("AA AA", frame))).size(), 2u);
}

// The distance to a line depends on that line's own height: 10 * 5 / 3 before the second, 20 * 5 /
// 3 before the third. The first baseline lies one height below the top.
TEST_F(Layout, MTextLinesAreFiveThirdsOfTheirHeightApart)
{
    MTextFrame frame;
    const std::vector<double> ys = baselines(record(mtext(R"(A\PA\P{\H2x;A})", frame)));
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_DOUBLE_EQ(ys[0], -10.0);
    EXPECT_DOUBLE_EQ(ys[1], -10.0 - 50.0 / 3);
    EXPECT_DOUBLE_EQ(ys[2], -10.0 - 50.0 / 3 - 100.0 / 3);
}

TEST_F(Layout, MTextStacksAndHeights)
{
    MTextFrame frame;
    frame.attachment = 7;
    RecordingPainter drawn = record(mtext(R"(A\S1/2;)", frame));
    const auto bars = drawn.linesOf(Decoration::FractionBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].from.y(), 3.0 + 5.0);  // bottom attachment: the baseline above the descender
    EXPECT_DOUBLE_EQ(bars[0].from.x(), 8.0);
    // The bar is as wide as the digits' ink at 70 %, 6 * 0.7 = 4.2, and begins right after the
    // advance of A.
    EXPECT_NEAR(bars[0].to.x(), 8.0 + 6 * 0.7, 1e-9);
    drawn = record(mtext(R"(A{\H2x;B}\S1^2;)", frame));
    EXPECT_TRUE(drawn.linesOf(Decoration::FractionBar).empty());
    EXPECT_EQ(drawn.text(), U"AB12");
    EXPECT_DOUBLE_EQ(drawn.runs[0].glyphTransforms[1].m22(), 20.0);  // B at twice the height
    // The braces end the doubled height before the stack, so its parts are 70 % of 10, not of 20.
    EXPECT_NEAR(drawn.runs[0].glyphTransforms[2].m22(), 7.0, 1e-9);  // stack parts at 70 %
}

TEST_F(Layout, MTextParagraphAlignment)
{
    MTextFrame frame;
    frame.width = 40;
    const RecordingPainter drawn = record(mtext(R"(\pxqr;AA)", frame));
    // Right-aligned in 40: 40 - 14 = 26.
    EXPECT_DOUBLE_EQ(drawn.runs.at(0).glyphTransforms.at(0).dx(), 26.0);
    frame.attachment = 2;  // top centre centres the lines in the box
    const RecordingPainter centred = record(mtext("AA", frame));
    EXPECT_DOUBLE_EQ(centred.runs.at(0).glyphTransforms.at(0).dx(), -7.0);
}

}  // namespace
