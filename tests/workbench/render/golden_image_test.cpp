// Drawings rendered to PNG and compared with reference images that were looked at and found
// right. ZENDRY_UPDATE_GOLDEN=1 writes the references anew (look at them before committing);
// a failing comparison leaves the rendering in the build tree beside the reference's name.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <tuple>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "dxf_fixture.h"
#include "test_drawing.h"
#include "test_fonts.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/editor/Picking.h"
#include "workbench/gui/RenderCommand.h"
#include "workbench/render/Layouts.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = fs::path(ZENDRY_SOURCE_DIR) / "tests/workbench/render/golden";

// Pixels differ when a channel differs by more than a quarter of its range; up to 0.3 % of the
// inked pixels may (antialiasing of other font rasterizer versions).
void expectLooksLike(const QImage& actual, const std::string& name)
{
    const fs::path reference = kGoldenFolder / (name + ".png");
    if (std::getenv("ZENDRY_UPDATE_GOLDEN")) {
        fs::create_directories(kGoldenFolder);
        ASSERT_TRUE(actual.save(QString::fromStdString(reference.string())));
        GTEST_SKIP() << "reference written: " << reference;
    }
    const QImage expected(QString::fromStdString(reference.string()));
    ASSERT_FALSE(expected.isNull()) << "no reference image " << reference;
    ASSERT_EQ(expected.size(), actual.size());
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    long differing = 0, inked = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = e.pixel(x, y);
            if (q != qRgb(255, 255, 255) || p != qRgb(255, 255, 255))
                ++inked;
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64)
                ++differing;
        }
    if (differing > inked * 3 / 1000) {
        const fs::path rendered = fs::path(ZENDRY_BUILD_DIR) / (name + ".actual.png");
        actual.save(QString::fromStdString(rendered.string()));
        ADD_FAILURE() << name << ": " << differing << " of " << inked << " inked pixels differ; rendering in "
                      << rendered;
    }
}

std::optional<wb::gui::Box> window(double x1, double y1, double x2, double y2)
{
    return wb::gui::Box{{std::min(x1, x2), std::min(y1, y2)}, {std::max(x1, x2), std::max(y1, y2)}};
}

// The whole symbol font as the in-drawing picker lays it out: codes 32 to 255 in 14 columns.
TEST(GoldenImage, SymbolFontGrid)
{
    TestDrawing drawing;
    const AcDbObjectId qpx = drawing.addStyle("QPX", "Qpx.shx");
    for (int code = 32; code <= 255; ++code) {
        const int column = code / 16 - 2, row = code % 16;
        char text[8];
        std::snprintf(text, sizeof text, "%%%%%03d", code);
        drawing.addText({text, -490.0 + 5 * column, -515.0 - 5 * row, 3.5}, qpx);
    }
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(drawing.database(), QSize(800, 900), window(-492, -594, -420, -510), *fonts),
                    "symbol_font_grid");
}

// Every justification around a cross at its alignment point (aligned and fit between two
// crosses), then width factor, obliquing, rotation, backwards and upside down.
TEST(GoldenImage, Justification)
{
    TestDrawing drawing;
    const AcDbObjectId qpx = drawing.addStyle("QPX", "Qpx.shx");
    const AcDb::TextHorzMode horizontal[] = {AcDb::kTextLeft, AcDb::kTextCenter, AcDb::kTextRight};
    const AcDb::TextVertMode vertical[] = {AcDb::kTextBase, AcDb::kTextBottom, AcDb::kTextVertMid, AcDb::kTextTop};
    const char* names[3][4] = {{"Left", "BL", "ML", "TL"}, {"Center", "BC", "MC", "TC"}, {"Right", "BR", "MR", "TR"}};
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 4; ++v) {
            const double x = 10 + 40 * h, y = 100 - 12 * v;
            TextFields fields{std::string(names[h][v]) + "gy"};
            fields.x = fields.alignX = x;
            fields.y = fields.alignY = y;
            fields.height = 4;
            fields.horizontal = horizontal[h];
            fields.vertical = vertical[v];
            drawing.addText(fields, qpx);
            drawing.addCross(x, y, 1.5);
        }
    TextFields middle{"Middle", 0, 0, 4};
    middle.x = middle.alignX = 50;
    middle.y = middle.alignY = 45;
    middle.horizontal = AcDb::kTextMid;
    drawing.addText(middle, qpx);
    drawing.addCross(50, 45, 1.5);
    for (const auto& [mode, word, y] : {std::tuple{AcDb::kTextAlign, "Aligned between the points", 35.0},
                                          std::tuple{AcDb::kTextFit, "Fit between the points", 25.0}}) {
        TextFields fields{word, 10, y, 4};
        fields.alignX = 90;
        fields.alignY = y + 4;
        fields.horizontal = mode;
        drawing.addText(fields, qpx);
        drawing.addCross(10, y, 1.5);
        drawing.addCross(90, y + 4, 1.5);
    }
    TextFields wide{"Width 1.5", 100, 45, 3, 0, 1.5};
    drawing.addText(wide, qpx);
    TextFields slanted{"Oblique 20", 100, 35, 3, 0, 1, 20 * M_PI / 180};
    drawing.addText(slanted, qpx);
    TextFields turned{"Rotated 30", 100, 10, 3, 30 * M_PI / 180};
    drawing.addText(turned, qpx);
    TextFields backwards{"Backwards", 165, 25, 3};
    backwards.generation = 2;
    drawing.addText(backwards, qpx);
    drawing.addCross(165, 25, 1);
    TextFields upsideDown{"Upside down", 140, 20, 3};
    upsideDown.generation = 4;
    drawing.addText(upsideDown, qpx);
    drawing.addCross(140, 20, 1);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(drawing.database(), QSize(1000, 600), window(0, 0, 170, 105), *fonts),
                    "justification");
}

// SHX files that are not there drawn with the stroke font (Cyrillic, degree, plus-minus and
// diameter signs included); TrueType styles by their xdata family and by their font file.
TEST(GoldenImage, StrokeFallbackAndTrueType)
{
    TestDrawing drawing;
    const AcDbObjectId missing = drawing.addStyle("ROMANS", "romans.shx");
    const AcDbObjectId family = drawing.addStyle("SANS", "arial.ttf", "DejaVu Sans");
    const AcDbObjectId file = drawing.addStyle("SERIF", "DejaVuSerif.ttf");
    drawing.addText({"Stroke font: Чертёж %%c50 90%%d %%p0.5 %%uunder%%u"}, missing);
    drawing.addText({"TrueType: Чертёж %%c50 90%%d %%p0.5", 0, -6}, family);
    drawing.addText({"TrueType file: Чертёж %%c50 90%%d", 0, -12}, file);
    TextFields slanted{"Oblique TrueType, width 0.8", 0, -18, 2.5, 0, 0.8, 15 * M_PI / 180};
    drawing.addText(slanted, family);
    drawing.addMText(R"({\fDejaVu Serif|b1|i0;Bold serif} and {\Fromans.shx;stroke} in MTEXT)", 0, -22, 2.5, 0, 1,
                     family);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(drawing.database(), QSize(900, 400), window(-1, -27, 75, 3), *fonts),
                    "stroke_fallback_truetype");
}

// The codes of single-line text and of MTEXT, and the add-on's symbols in text.
TEST(GoldenImage, Codes)
{
    TestDrawing drawing;
    const AcDbObjectId qpx = drawing.addStyle("QPX", "Qpx.shx");
    drawing.addText({"%%c20%%p0.1 45%%d 100%%% %%uunder%%u %%oover%%o %%o%%uboth%%O%%U"}, qpx);
    drawing.addText({"H%%1722%%173O x%%174i%%175 %%139 %%138 %%136 %%137 %%142 %%130 %%133 %%134 %%143 %%189", 0, -6}, qpx);
    drawing.addText({"Открытый %%uтекст%%u — №5, ГОСТ 2.304; %%", 0, -12}, qpx);
    drawing.addText({R"(Lone \ and \U+0416 and %%1 and %%256)", 0, -18}, qpx);
    drawing.addMText(R"(First paragraph wraps at the reference width of forty units.\P{\H1.5x;Taller} and )"
                     R"(\Lunderlined\l, \Ooverlined\o, \Kstruck\k.\P\S1/2; \S+0.1^-0.2; \S3#4; %%c12)",
                     0, -26, 2.5, 40, 1, qpx);
    drawing.addLine(0, -26, 40, -26);
    drawing.addLine(40, -26, 40, -50);
    drawing.addMText(R"(\pxqc;Centred\Pparagraph)", 70, -26, 2.5, 30, 2, qpx);
    drawing.addCross(70, -26, 1);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(drawing.database(), QSize(1000, 600), window(-2, -52, 110, 4), *fonts),
                    "codes");
}

QImage renderFixture(const DxfFixture& dxf, const QSize& size, const std::optional<wb::gui::Box>& shown)
{
    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("fixture.dxf", dxf.text()).string());
    EXPECT_TRUE(loaded) << loaded.error().message;
    if (!loaded)
        return {};
    const auto fonts = testFonts();
    return wb::gui::renderDrawing(**loaded, size, shown, *fonts);
}

std::string n(double value) { return std::to_string(value); }

// Colours 1 to 255 as filled squares, 16 to a row from the bottom left (index 0 left empty).
TEST(GoldenImage, PaletteStrip)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    for (int index = 1; index <= 255; ++index) {
        const double x = index % 16, y = index / 16;
        dxf.entity({{0, "SOLID"}, {8, "0"}, {62, std::to_string(index)}, {10, n(x)}, {20, n(y)}, {11, n(x + 0.9)},
                    {21, n(y)}, {12, n(x)}, {22, n(y + 0.9)}, {13, n(x + 0.9)}, {23, n(y + 0.9)}});
    }
    expectLooksLike(renderFixture(dxf, QSize(320, 320), window(0, 0, 16, 16)), "palette_strip");
}

// Each kind of linetype, one a row: dashes, dash-dot, dots, the pattern scaled by group 48 and
// by $LTSCALE, one too fine to show (continuous), and a circle and a polyline that carry a pattern
// round their corners.
TEST(GoldenImage, Linetypes)
{
    DxfFixture dxf;
    dxf.header("$LTSCALE", 40, "0.5");
    dxf.linetype("DASHED", {12, -6});
    dxf.linetype("DASHDOT", {12, -4, 0, -4});
    dxf.linetype("DOT", {0, -3});
    dxf.linetype("FINE", {0.02, -0.02});
    dxf.layer("0", 7);
    dxf.layer("HIDDEN", 1, "DASHED");
    const char* rows[] = {"DASHED", "DASHDOT", "DOT", "FINE"};
    for (int i = 0; i < 4; ++i)
        dxf.entity(line("0", 0, 100 - 10 * i, 120, 100 - 10 * i, {{6, rows[i]}}));
    dxf.entity(line("0", 0, 60, 120, 60, {{6, "DASHED"}, {48, "0.5"}}));
    dxf.entity(line("HIDDEN", 0, 50, 120, 50));
    dxf.entity({{0, "CIRCLE"}, {8, "0"}, {6, "DASHDOT"}, {10, "20"}, {20, "20"}, {30, "0"}, {40, "15"}});
    dxf.entity({{0, "LWPOLYLINE"}, {8, "HIDDEN"}, {90, "4"}, {70, "1"}, {10, "50"}, {20, "5"}, {10, "110"}, {20, "5"},
                {10, "110"}, {20, "35"}, {10, "50"}, {20, "35"}});
    expectLooksLike(renderFixture(dxf, QSize(600, 520), window(-2, 0, 122, 104)), "linetypes");
}

// A square of `side` at (x, y) holding a square island and, in that, a round one.
DxfTags islandHatch(double x, double y, int style, const DxfTags& fill)
{
    DxfTags tags{{0, "HATCH"}, {8, "0"}, {62, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {210, "0"}, {220, "0"}, {230, "1"},
                 {2, "TEST"}, {70, fill.empty() ? "1" : "0"}, {71, "0"}, {91, "3"}};
    const auto square = [&](double left, double bottom, double side, int flags) {
        tags.insert(tags.end(), {{92, std::to_string(flags)}, {72, "0"}, {73, "1"}, {93, "4"}});
        for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}})
            tags.insert(tags.end(), {{10, n(left + dx)}, {20, n(bottom + dy)}});
        tags.push_back({97, "0"});
    };
    square(x, y, 30, 3);
    square(x + 7, y + 7, 16, 2);
    // The round island as a full circle edge.
    tags.insert(tags.end(), {{92, "0"}, {93, "1"}, {72, "2"}, {10, n(x + 15)}, {20, n(y + 15)}, {40, "4"}, {50, "0"},
                             {51, "360"}, {73, "1"}, {97, "0"}, {75, std::to_string(style)}, {76, "1"}});
    tags.insert(tags.end(), fill.begin(), fill.end());
    tags.push_back({98, "0"});
    return tags;
}

// Islands by the hatch style, left to right normal, outer and ignore: solid, then a pattern of
// continuous lines at 45 degrees crossed by dashed ones at 135, then a gradient.
TEST(GoldenImage, HatchIslandsPatternsAndGradient)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    const DxfTags pattern{{52, "0"}, {41, "1"}, {77, "0"}, {78, "2"},
                          {53, "45"}, {43, "0"}, {44, "0"}, {45, "-1.414214"}, {46, "1.414214"}, {79, "0"},
                          {53, "135"}, {43, "0"}, {44, "0"}, {45, "-2.828427"}, {46, "-2.828427"}, {79, "2"}, {49, "3"}, {49, "-1.5"}};
    const DxfTags gradient{{450, "1"}, {451, "0"}, {452, "0"}, {453, "2"}, {460, "0"}, {461, "0"}, {463, "0"}, {63, "5"},
                           {421, "255"}, {463, "1"}, {63, "2"}, {421, "16776960"}, {470, "LINEAR"}};
    for (int style = 0; style < 3; ++style) {
        dxf.entity(islandHatch(40 * style, 80, style, {}));
        dxf.entity(islandHatch(40 * style, 40, style, pattern));
    }
    dxf.entity(islandHatch(40, 0, 0, gradient));
    expectLooksLike(renderFixture(dxf, QSize(560, 560), window(-5, -5, 115, 115)), "hatches");
}

// Widths: a closed polyline of constant width, one that tapers vertex by vertex into an arrow, a
// bulged segment that widens along its arc, a 2D polyline with its vertices' widths and the
// polyline's own for the rest, and a TRACE, filled.
TEST(GoldenImage, PolylineWidthsAndTraces)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    dxf.entity({{0, "LWPOLYLINE"}, {8, "0"}, {62, "1"}, {90, "4"}, {70, "1"}, {43, "2"}, {10, "0"}, {20, "0"},
                {10, "30"}, {20, "0"}, {10, "30"}, {20, "20"}, {10, "0"}, {20, "20"}});
    dxf.entity({{0, "LWPOLYLINE"}, {8, "0"}, {62, "3"}, {90, "3"}, {70, "0"}, {10, "40"}, {20, "10"}, {40, "1"},
                {41, "1"}, {10, "60"}, {20, "10"}, {40, "6"}, {41, "0"}, {10, "70"}, {20, "10"}});
    dxf.entity({{0, "LWPOLYLINE"}, {8, "0"}, {62, "5"}, {90, "2"}, {70, "0"}, {10, "0"}, {20, "-30"}, {40, "0.5"},
                {41, "5"}, {42, "1"}, {10, "30"}, {20, "-30"}});
    dxf.entity({{0, "POLYLINE"}, {8, "0"}, {62, "6"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "3"}, {41, "3"},
                {70, "0"}});
    for (const auto& [x, y, sw, ew] : {std::tuple{"40", "-40", "0", "0"}, {"55", "-25", "0.5", "4"}, {"70", "-40", "0", "0"}})
        dxf.entity({{0, "VERTEX"}, {8, "0"}, {10, x}, {20, y}, {30, "0"}, {40, sw}, {41, ew}});
    dxf.entity({{0, "SEQEND"}, {8, "0"}});
    dxf.entity({{0, "TRACE"}, {8, "0"}, {62, "2"}, {10, "40"}, {20, "20"}, {11, "70"}, {21, "20"}, {12, "40"},
                {22, "26"}, {13, "70"}, {23, "26"}});
    expectLooksLike(renderFixture(dxf, QSize(500, 500), window(-5, -52, 75, 28)), "widths");
}

// A layout on an A5 sheet (its plot settings) with three viewports onto one model space: at twice
// its size, at its own size off centre with the layer NOTES frozen in it, and through a circle
// that clips it. The layout's own viewport of the sheet shows nothing.
TEST(GoldenImage, LayoutWithViewports)
{
    DxfFixture dxf;
    dxf.layer("0", 7, "CONTINUOUS", {{5, "10"}});
    dxf.layer("PARTS", 1, "CONTINUOUS", {{5, "11"}});
    dxf.layer("NOTES", 3, "CONTINUOUS", {{5, "12"}});
    dxf.blockRecord("*Model_Space", "1A");
    dxf.blockRecord("*Paper_Space", "1B");
    dxf.entity({{0, "CIRCLE"}, {5, "20"}, {8, "PARTS"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "10"}});
    dxf.entity(line("NOTES", -15, -12, 15, 12, {{5, "21"}}));
    dxf.entity(line("PARTS", -14, 0, 14, 0, {{5, "22"}, {62, "5"}}));
    const auto viewport = [&](const char* handle, const char* id, double x, double y, double w, double h, double cx,
                              double cy, double viewHeight, DxfTags more) {
        DxfTags tags{{0, "VIEWPORT"}, {5, handle}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbViewport"},
                     {10, n(x)}, {20, n(y)}, {30, "0"}, {40, n(w)}, {41, n(h)}, {68, "1"}, {69, id},
                     {12, n(cx)}, {22, n(cy)}, {45, n(viewHeight)}};
        tags.insert(tags.end(), more.begin(), more.end());
        dxf.entity(tags);
    };
    viewport("30", "1", 100, 69, 210, 148, 100, 69, 148, {});
    viewport("31", "2", 50, 90, 80, 60, 0, 0, 30, {});
    viewport("32", "3", 150, 90, 80, 60, 5, 5, 60, {{331, "12"}});
    dxf.entity({{0, "CIRCLE"}, {5, "40"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbCircle"}, {10, "100"},
                {20, "30"}, {30, "0"}, {40, "16"}});
    viewport("33", "4", 100, 30, 40, 40, 0, 0, 30, {{90, "65536"}, {340, "40"}});
    dxf.entity(line("0", 0, 5, 200, 5, {{5, "41"}, {67, "1"}}));
    dxf.object({{0, "LAYOUT"}, {5, "50"}, {100, "AcDbPlotSettings"}, {1, ""}, {40, "5"}, {41, "5"}, {42, "5"},
                {43, "5"}, {44, "210"}, {45, "148"}, {72, "1"}, {73, "0"}, {100, "AcDbLayout"}, {1, "Sheet A"},
                {70, "1"}, {71, "1"}, {330, "1B"}});

    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("layout.dxf", dxf.text()).string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    const std::vector<wb::render::Layout> layouts = wb::render::paperLayouts(wb::db::impl(**loaded));
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(layouts[0].name, "Sheet A");
    ASSERT_TRUE(layouts[0].sheet);
    EXPECT_EQ(layouts[0].sheet->min.x, -5.0);
    EXPECT_EQ(layouts[0].sheet->max.y, 143.0);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(**loaded, QSize(640, 460), window(-10, -10, 215, 150), *fonts, Qt::white,
                                           layouts[0].block),
                    "layout_viewports");
}

// Model space (an F and a circle) through viewports as CAD programs show it: turned 30 degrees
// counter-clockwise by the view's twist, its centre (10, 10) given in display coordinates, so
// that model point (13.66, 3.66) is at the viewport's centre (left); not turned, the centre
// (-10, 10) measured from a view target at (20, 0), showing model point (10, 10) there (right).
TEST(GoldenImage, ViewportTwistAndTarget)
{
    DxfFixture dxf;
    dxf.layer("0", 7, "CONTINUOUS", {{5, "10"}});
    dxf.blockRecord("*Model_Space", "1A");
    dxf.blockRecord("*Paper_Space", "1B");
    dxf.entity({{0, "LWPOLYLINE"}, {5, "20"}, {8, "0"}, {62, "1"}, {90, "3"}, {70, "0"}, {10, "0"}, {20, "0"},
                {10, "0"}, {20, "20"}, {10, "12"}, {20, "20"}});
    dxf.entity(line("0", 0, 10, 8, 10, {{5, "21"}, {62, "3"}}));
    dxf.entity({{0, "CIRCLE"}, {5, "22"}, {8, "0"}, {62, "5"}, {10, "20"}, {20, "0"}, {30, "0"}, {40, "2"}});
    const auto viewport = [&](const char* handle, const char* id, double x, DxfTags view) {
        DxfTags tags{{0, "VIEWPORT"}, {5, handle}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbViewport"},
                     {10, n(x)}, {20, "50"}, {30, "0"}, {40, "90"}, {41, "90"}, {68, "1"}, {69, id}};
        tags.insert(tags.end(), view.begin(), view.end());
        dxf.entity(tags);
    };
    viewport("30", "2", 50, {{12, "10"}, {22, "10"}, {45, "50"}, {51, "30"}});
    viewport("31", "3", 150, {{12, "-10"}, {22, "10"}, {17, "20"}, {27, "0"}, {37, "0"}, {45, "50"}});
    dxf.entity(line("0", 50, 45, 50, 55, {{5, "40"}, {67, "1"}}));
    dxf.entity(line("0", 150, 45, 150, 55, {{5, "41"}, {67, "1"}}));

    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("twist.dxf", dxf.text()).string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    const auto layouts = wb::render::paperLayouts(wb::db::impl(**loaded));
    ASSERT_EQ(layouts.size(), 1u);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(**loaded, QSize(600, 300), window(0, 0, 200, 100), *fonts, Qt::white,
                                           layouts[0].block),
                    "viewport_twist_target");
}

// An R12 drawing, which has no layout objects: its paper space is a layout on the sheet of its
// limits, and its viewport, whose view is in its extended data, shows model space at twice its
// size without the layer frozen in it (NOTES).
TEST(GoldenImage, ReleaseTwelveViewport)
{
    DxfFixture dxf;
    dxf.header("$ACADVER", 1, "AC1009");
    dxf.header("$PLIMMIN", {{10, "0"}, {20, "0"}});
    dxf.header("$PLIMMAX", {{10, "120"}, {20, "120"}});
    dxf.layer("0", 7);
    dxf.layer("PARTS", 1);
    dxf.layer("NOTES", 3);
    dxf.entity({{0, "CIRCLE"}, {8, "PARTS"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "10"}});
    dxf.entity(line("NOTES", -15, -12, 15, 12));
    const auto mview = [](double cx, double cy, double height, const std::vector<std::string>& frozen) {
        DxfTags tags{{1001, "ACAD"}, {1000, "MVIEW"}, {1002, "{"}, {1070, "16"}, {1010, "0"}, {1020, "0"},
                     {1030, "0"}, {1010, "0"}, {1020, "0"}, {1030, "1"}, {1040, "0"}, {1040, n(height)},
                     {1040, n(cx)}, {1040, n(cy)}, {1040, "50"}, {1040, "0"}, {1040, "0"}, {1070, "0"},
                     {1070, "100"}, {1070, "1"}, {1070, "1"}, {1070, "0"}, {1070, "0"}, {1070, "0"}, {1070, "0"},
                     {1040, "0"}, {1040, "0"}, {1040, "0"}, {1040, "1"}, {1040, "1"}, {1040, "1"}, {1040, "1"},
                     {1070, "0"}, {1002, "{"}};
        for (const std::string& layer : frozen)
            tags.push_back({1003, layer});
        tags.insert(tags.end(), {{1002, "}"}, {1002, "}"}});
        return tags;
    };
    DxfTags own{{0, "VIEWPORT"}, {8, "0"}, {67, "1"}, {10, "60"}, {20, "40"}, {30, "0"}, {40, "120"}, {41, "80"},
                {68, "1"}, {69, "1"}};
    const DxfTags ownView = mview(60, 40, 80, {});
    own.insert(own.end(), ownView.begin(), ownView.end());
    dxf.entity(own);
    DxfTags shown{{0, "VIEWPORT"}, {8, "0"}, {67, "1"}, {10, "60"}, {20, "40"}, {30, "0"}, {40, "80"}, {41, "60"},
                  {68, "2"}, {69, "2"}};
    const DxfTags shownView = mview(0, 0, 30, {"NOTES"});
    shown.insert(shown.end(), shownView.begin(), shownView.end());
    dxf.entity(shown);
    dxf.entity(line("0", 10, 5, 110, 5, {{67, "1"}}));

    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("r12.dxf", dxf.text()).string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    const auto layouts = wb::render::paperLayouts(wb::db::impl(**loaded));
    ASSERT_EQ(layouts.size(), 1u);
    ASSERT_TRUE(layouts[0].sheet);
    EXPECT_EQ(layouts[0].sheet->max.x, 120.0);
    EXPECT_EQ(layouts[0].sheet->max.y, 120.0);
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(**loaded, QSize(400, 400), window(-5, -5, 125, 125), *fonts, Qt::white,
                                           layouts[0].block),
                    "r12_viewport");
}

// A wipeout masks the red square drawn before it, not the green line drawn after; an image is
// its frame, whole on the right, clipped to a triangle (its boundary from the top left pixel)
// below.
TEST(GoldenImage, WipeoutAndImageFrames)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    dxf.entity({{0, "SOLID"}, {8, "0"}, {62, "1"}, {10, "0"}, {20, "20"}, {11, "20"}, {21, "20"}, {12, "0"}, {22, "40"},
                {13, "20"}, {23, "40"}});
    dxf.entity({{0, "WIPEOUT"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbWipeout"}, {90, "0"}, {10, "5"}, {20, "25"},
                {30, "0"}, {11, "10"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "10"}, {32, "0"}, {13, "1"}, {23, "1"},
                {70, "7"}, {280, "1"}, {71, "2"}, {91, "5"}, {14, "-0.5"}, {24, "0.5"}, {14, "0.5"}, {24, "0.5"},
                {14, "0.5"}, {24, "-0.5"}, {14, "-0.5"}, {24, "-0.5"}, {14, "-0.5"}, {24, "0.5"}});
    dxf.entity(line("0", 0, 22, 20, 38, {{62, "3"}}));
    const auto image = [&](const char* x, const char* y, DxfTags clip) {
        DxfTags tags{{0, "IMAGE"}, {100, "AcDbEntity"}, {8, "0"}, {62, "5"}, {100, "AcDbRasterImage"}, {90, "0"},
                     {10, x}, {20, y}, {30, "0"}, {11, "0.1"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "0.1"},
                     {32, "0"}, {13, "200"}, {23, "100"}};
        tags.insert(tags.end(), clip.begin(), clip.end());
        dxf.entity(tags);
    };
    image("25", "25", {{280, "0"}});
    image("25", "5", {{280, "1"}, {71, "2"}, {91, "4"}, {14, "-0.5"}, {24, "-0.5"}, {14, "199.5"}, {24, "-0.5"},
                      {14, "99.5"}, {24, "99.5"}, {14, "-0.5"}, {24, "-0.5"}});
    expectLooksLike(renderFixture(dxf, QSize(480, 400), window(-2, 2, 48, 42)), "wipeout_image");
}

// An array reference: a block of a square, a circle and an attribute repeated in 4 columns and
// 3 rows at their spacing, the grid turned by the reference's 20 degrees but not scaled by its
// factor of 0.5; each copy shows the attribute. The reference's own fields are read from the
// subclass an array reference keeps them in. Extents and picks reach the far copy too.
TEST(GoldenImage, ArrayInsert)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    dxf.layer("GRID", 5);
    dxf.block("CELL", {{{0, "LWPOLYLINE"}, {8, "0"}, {90, "4"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "16"}, {20, "0"},
                        {10, "16"}, {20, "12"}, {10, "0"}, {20, "12"}},
                       {{0, "CIRCLE"}, {8, "0"}, {62, "1"}, {10, "8"}, {20, "6"}, {30, "0"}, {40, "4"}}});
    dxf.entity({{0, "INSERT"}, {100, "AcDbEntity"}, {8, "GRID"}, {100, "AcDbMInsertBlock"}, {66, "1"}, {2, "CELL"}, {10, "10"}, {20, "10"}, {30, "0"}, {41, "0.5"},
                {42, "0.5"}, {50, "20"}, {70, "4"}, {71, "3"}, {44, "12"}, {45, "10"}});
    dxf.entity({{0, "ATTRIB"}, {8, "GRID"}, {62, "3"}, {10, "10.5"}, {20, "10.5"}, {30, "0"}, {40, "1.5"}, {1, "A1"},
                {50, "20"}, {2, "TAG"}, {70, "0"}});
    dxf.entity({{0, "SEQEND"}, {8, "GRID"}});
    expectLooksLike(renderFixture(dxf, QSize(500, 400), std::nullopt), "array_insert");

    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("array.dxf", dxf.text()).string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    const wb::db::DatabaseImpl& db = wb::db::impl(**loaded);
    // The far corner of the last copy: 3 columns and 2 rows on, plus the half-size square's corner.
    const double turn = 20 * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
    const double fx = 36 + 8, fy = 20 + 6;
    const wb::geom::Vec2 far{10 + c * fx - s * fy, 10 + s * fx + c * fy};
    const auto box = wb::editor::extentsOf(db, db.modelSpace());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->max.y, far.y, 1e-6);
    const auto picked = wb::editor::pickAt(db, db.modelSpace(), far, 0.1);
    ASSERT_TRUE(picked) << "the last copy's corner is picked";
    EXPECT_FALSE(picked->containers.empty());
}

// Multileaders with their content: red MTEXT of two lines hung from its top left corner at the
// end of the dogleg, wrapped at its width; green text turned by its direction; a block (a circle
// with a cross) at twice its size, its layer-0 lines in the colour of the leader's layer.
TEST(GoldenImage, MultileaderContent)
{
    DxfFixture dxf;
    dxf.layer("0", 7);
    dxf.blockRecord("*Model_Space", "1A");
    dxf.blockRecord("MARK", "60");
    dxf.block("MARK", {{{0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "2"}},
                       line("0", -2, 0, 2, 0), line("0", 0, -2, 0, 2)});
    const auto leader = [&](double tipX, double tipY, double landX, double landY, DxfTags content) {
        DxfTags tags{{0, "MULTILEADER"}, {100, "AcDbEntity"}, {8, "0"}, {62, "5"}, {100, "AcDbMLeader"}, {270, "2"},
                     {300, "CONTEXT_DATA{"}, {40, "1"}, {10, n(landX)}, {20, n(landY)}, {30, "0"}, {41, "2.5"},
                     {140, "2"}, {145, "1"}};
        tags.insert(tags.end(), content.begin(), content.end());
        tags.insert(tags.end(), {{302, "LEADER{"}, {290, "1"}, {291, "1"}, {10, n(landX)}, {20, n(landY)}, {30, "0"},
                                 {11, "1"}, {21, "0"}, {31, "0"}, {90, "0"}, {40, "4"}, {304, "LEADER_LINE{"},
                                 {10, n(tipX)}, {20, n(tipY)}, {30, "0"}, {91, "0"}, {305, "}"}, {271, "0"},
                                 {303, "}"}, {301, "}"}, {170, "1"}, {91, "-1056964608"}});
        dxf.entity(tags);
    };
    leader(0, 0, 10, 10,
           {{290, "1"}, {304, R"(Wrapped note text\PSecond)"}, {12, "15"}, {22, "11.25"}, {32, "0"}, {13, "1"},
            {23, "0"}, {33, "0"}, {43, "20"}, {45, "1"}, {90, "-1023410175"}, {171, "1"}, {296, "0"}});
    leader(0, -10, 10, -20,
           {{290, "1"}, {304, "Turned"}, {12, "15"}, {22, "-18.75"}, {32, "0"}, {13, "0.866025"}, {23, "0.5"},
            {33, "0"}, {43, "0"}, {90, "-1023410173"}, {171, "1"}, {296, "0"}});
    leader(0, -30, 10, -35,
           {{290, "0"}, {296, "1"}, {341, "60"}, {15, "18"}, {25, "-35"}, {35, "0"}, {16, "2"}, {26, "2"},
            {36, "1"}, {46, "0"}, {93, "-1056964608"}});
    expectLooksLike(renderFixture(dxf, QSize(500, 500), window(-2, -42, 45, 16)), "multileader_content");
}

// Lineweights from thin to 2 mm when the drawing shows them: the entity's own, its layer's, and
// the default for the rest.
TEST(GoldenImage, Lineweights)
{
    DxfFixture dxf;
    dxf.header("$LWDISPLAY", 290, "1");
    dxf.header("$LWDEFAULT", 370, "25");
    dxf.layer("0", 7);
    dxf.layer("HEAVY", 5, "CONTINUOUS", {{370, "100"}});
    const int weights[] = {0, 25, 50, 70, 140, 211};
    for (int i = 0; i < 6; ++i)
        dxf.entity(line("0", 0, 60 - 10 * i, 100, 60 - 10 * i, {{370, std::to_string(weights[i])}}));
    dxf.entity(line("HEAVY", 0, -10, 100, -10));
    dxf.entity(line("0", 0, -20, 100, -20));
    expectLooksLike(renderFixture(dxf, QSize(400, 360), window(-5, -25, 105, 65)), "lineweights");
}

// Drawings of the shared corpus, read by our DXF loader: justification marks, Cyrillic tables
// in Windows-1251, the text cell of a drawing with TrueType styles, bold, italic, colour and
// special characters, multileaders' lines with their arrowheads and doglegs, and their text, and
// a table drawn from its block.
struct CorpusDrawing {
    const char* file;
    const char* name;
    std::optional<wb::gui::Box> window;
};

class CorpusGoldenImage : public testing::TestWithParam<CorpusDrawing> {};

TEST_P(CorpusGoldenImage, LooksAsReviewed)
{
    const fs::path drawing = fs::path(ZENDRY_SHARED_DIR) / "corpus/dxf" / GetParam().file;
    if (!fs::exists(drawing))
        GTEST_SKIP() << "the shared corpus is not here: " << drawing;
    auto loaded = wb::dxf::loadDrawing(drawing.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    const auto fonts = testFonts();
    expectLooksLike(wb::gui::renderDrawing(**loaded, QSize(1000, 700), GetParam().window, *fonts),
                    std::string("corpus_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusGoldenImage,
                         testing::Values(CorpusDrawing{"ezdxf/text_alignments.dxf", "text_alignments", std::nullopt},
                                         CorpusDrawing{"zcad/_spds.dxf", "spds", std::nullopt},
                                         CorpusDrawing{"qcad/entities.dxf", "entities_text", window(465, 880, 600, 1005)},
                                         CorpusDrawing{"ezdxf/uncommon.dxf", "mleader", window(83, 53.5, 89, 58)},
                                         CorpusDrawing{"ezdxf/acad_table_with_blk_ref.dxf", "table", std::nullopt}),
                         [](const testing::TestParamInfo<CorpusDrawing>& info) { return std::string(info.param.name); });

}  // namespace

// A dashed line seen through a viewport at a quarter of its size: with $PSLTSCALE 1 its dashes
// keep their length on the sheet, with 0 they shrink with the view to a quarter.
TEST(GoldenImage, ViewportDashesFollowPsltscale)
{
    const auto dashesAcross = [](const char* psltscale) {
        DxfFixture dxf;
        dxf.header("$PSLTSCALE", 70, psltscale);
        dxf.linetype("CONTINUOUS", {});
        dxf.linetype("DASHED", {8, -8});
        dxf.layer("0", 7, "CONTINUOUS", {{5, "10"}});
        dxf.blockRecord("*Model_Space", "1A");
        dxf.blockRecord("*Paper_Space", "1B");
        dxf.entity(line("0", -200, 0, 200, 0, {{5, "20"}, {6, "DASHED"}}));
        dxf.entity({{0, "VIEWPORT"}, {5, "31"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbViewport"},
                    {10, "100"}, {20, "50"}, {30, "0"}, {40, "100"}, {41, "50"}, {68, "1"}, {69, "2"},
                    {12, "0"}, {22, "0"}, {45, "200"}});
        TempFolder folder;
        auto loaded = wb::dxf::loadDrawing(folder.write("dashes.dxf", dxf.text()).string());
        EXPECT_TRUE(loaded) << loaded.error().message;
        const auto layouts = wb::render::paperLayouts(wb::db::impl(**loaded));
        const auto fonts = testFonts();
        const QImage image = wb::gui::renderDrawing(**loaded, QSize(400, 200), window(50, 25, 150, 75), *fonts,
                                                    Qt::white, layouts.at(0).block);
        int dashes = 0;
        bool inked = false;
        for (int x = 10; x < image.width() - 10; ++x) {
            bool here = false;
            for (int y = image.height() / 2 - 2; y <= image.height() / 2 + 2; ++y)
                here = here || qGray(image.pixel(x, y)) < 128;
            dashes += here && !inked;
            inked = here;
        }
        return dashes;
    };
    // 380 pixels are 95 sheet units: a period of 16 gives about 6 dashes, a period of 4 about 24.
    const int sheetLength = dashesAcross("1"), modelLength = dashesAcross("0");
    EXPECT_GE(sheetLength, 5);
    EXPECT_LE(sheetLength, 7);
    EXPECT_GE(modelLength, 22);
    EXPECT_LE(modelLength, 25);
}
