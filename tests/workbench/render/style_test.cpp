// Colours, linetypes and lineweights as drawn: what each entity states, what its layer gives for
// "by layer", what a block reference passes down for "by block", and the dashes of a pattern.
#include <gtest/gtest.h>

#include "dxf_fixture.h"
#include "test_drawing.h"
#include "test_fonts.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/gui/Scene.h"
#include "workbench/render/AciColours.h"
#include "workbench/render/Dashes.h"

namespace {

using wb::render::Colour;
using wb::render::DrawStyle;

// One row for each drawn style, in the order the scene hands the styles out. The loop pairs rows
// and styles by position, so a new entity in the drawing needs its row at the same place.
struct Expected {
    const char* what;
    Colour colour;
    std::vector<double> pattern;  // empty: continuous
    // The drawing's $LTSCALE times the entity's own scale in group 48: 2 for lines without one, 2
    // * 0.5 = 1 for the DOT line.
    double patternScale;
    int lineweight;
};

// Layer RED: colour 1, DASHED, 0.50 mm. Layer WHITE: colour 7 written with true colour white.
// Block B: a LINE by block in everything, one on layer 0 by layer, one in colour 3.
DxfFixture styledDrawing()
{
    DxfFixture dxf;
    dxf.header("$LTSCALE", 40, "2");
    // The weight left for a line when neither it nor its layer states one, which is where the 18
    // in the expected rows comes from.
    dxf.header("$LWDEFAULT", 370, "18");
    dxf.linetype("CONTINUOUS", {});
    dxf.linetype("DASHED", {5, -2.5});
    dxf.linetype("DOT", {0, -1});
    dxf.layer("0", 7);
    dxf.layer("RED", 1, "DASHED", {{370, "50"}});
    // 16777215 is 0xFFFFFF. The matching row expects plain index 7 without a true colour, so that
    // the line still follows the background.
    dxf.layer("WHITE", 7, "CONTINUOUS", {{420, "16777215"}});
    dxf.block("B", {line("0", 0, 0, 1, 0, {{62, "0"}, {6, "BYBLOCK"}, {370, "-2"}}), line("0", 0, 1, 1, 1),
                    line("0", 0, 2, 1, 2, {{62, "3"}})});
    dxf.entity(line("RED", 0, 0, 10, 0));
    // States everything itself, so nothing of RED's colour, pattern or weight may show through,
    // and 48 halves the pattern scale.
    dxf.entity(line("RED", 0, 1, 10, 1, {{62, "5"}, {6, "DOT"}, {48, "0.5"}, {370, "35"}}));
    dxf.entity(line("0", 0, 2, 10, 2, {{420, "1193046"}}));  // 0x123456
    dxf.entity(line("WHITE", 0, 3, 10, 3, {{6, "CONTINUOUS"}}));
    dxf.entity(line("0", 0, 4, 10, 4, {{62, "0"}, {6, "BYBLOCK"}, {370, "-2"}}));
    // The reference lies on RED but states its own colour, linetype and weight. That tells the two
    // kinds of inheritance apart: the by-block line in B takes 4, DOT and 70 from the reference,
    // while the layer 0 line takes 1, DASHED and 50 from RED.
    dxf.entity({{0, "INSERT"}, {8, "RED"}, {62, "4"}, {6, "DOT"}, {370, "70"}, {2, "B"}, {10, "20"}, {20, "0"}, {30, "0"}});
    return dxf;
}

TEST(Styles, EachEntityIsDrawnAsItsPropertiesAndItsLayerSay)
{
    TempFolder folder;
    auto loaded = wb::dxf::loadDrawing(folder.write("styles.dxf", styledDrawing().text()).string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    wb::gui::Scene scene;
    auto fonts = testFonts();
    scene.rebuild(**loaded, wb::db::impl(**loaded).modelSpace(), fonts.get());
    std::vector<const wb::gui::Scene::Item*> items;
    // The scene's own extents are the query window, so that every item is returned.
    scene.itemsIn(*scene.extents(), items);
    // Flattened to one list: five lines of the space give a style each and the three lines of B
    // follow, eight in all.
    std::vector<DrawStyle> drawn;
    for (const wb::gui::Scene::Item* item : items)
        for (const wb::gui::StyleSpan& span : item->graphics.styles)
            drawn.push_back(span.style);

    const Expected expected[] = {
        {"by layer", {1, {}}, {5, -2.5}, 2, 50},
        {"its own", {5, {}}, {0, -1}, 1, 35},
        {"true colour", {256, 0x123456}, {}, 2, 18},
        {"colour 7 written white stays colour 7", {7, {}}, {}, 2, 18},
        {"by block in the space: colour 7, continuous, the default weight", {7, {}}, {}, 2, 18},
        {"by block in a reference: the reference's", {4, {}}, {0, -1}, 2, 70},
        {"layer 0 in a block: the reference's layer", {1, {}}, {5, -2.5}, 2, 50},
        {"its own colour in a block", {3, {}}, {5, -2.5}, 2, 50},
    };
    // Must stop the test on a mismatch, since the loop indexes the expected rows by the number of
    // drawn styles.
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(drawn[i].colour, e.colour) << e.what;
        // A style without a pattern pointer is continuous, and is compared as an empty list.
        EXPECT_EQ(drawn[i].pattern ? drawn[i].pattern->elements : std::vector<double>{}, e.pattern) << e.what;
        EXPECT_DOUBLE_EQ(drawn[i].patternScale, e.patternScale) << e.what;
        EXPECT_EQ(drawn[i].lineweight, e.lineweight) << e.what;
    }
}

TEST(Styles, PaletteIsThePublishedOneAndSevenFollowsTheBackground)
{
    const struct {
        int index;
        QRgb rgb;
    } cases[] = {{1, 0xFF0000}, {5, 0x0000FF}, {8, 0x808080}, {10, 0xFF0000}, {11, 0xFF7F7F},
                 {12, 0xA50000}, {130, 0x00FFFF}, {250, 0x333333}, {254, 0xBEBEBE}, {255, 0xFFFFFF}};
    // rgb() carries alpha in its top byte, so the mask leaves only red, green and blue to compare.
    for (const auto& c : cases)
        EXPECT_EQ(wb::render::aciColour(c.index, Qt::black).rgb() & 0xFFFFFF, c.rgb) << c.index;
    // Index 7, and 256 or 0 when no true colour comes with them, give the foreground, black or
    // white alike.
    for (const QColor& foreground : {QColor(Qt::black), QColor(Qt::white)})
        for (const Colour& colour : {Colour{7, {}}, Colour{256, {}}, Colour{0, {}}})
            EXPECT_EQ(wb::render::colourOf(colour, foreground), foreground) << colour.aci;
    // A true colour wins over the index, even over 7.
    EXPECT_EQ(wb::render::colourOf(Colour{7, 0x102030}, Qt::black).rgb() & 0xFFFFFF, 0x102030u);
}

// A pattern runs on across the corner of a polyline: dash 2, gap 1, dot, gap 1.
TEST(Styles, DashesRunOnAcrossVertices)
{
    // The path is 10 long and the pattern repeats every 4. Dashes cover 0 to 2, 4 to 6 and 8 to
    // 10, with dots at 3 and 7. The corner lies at 5, so the middle dash is split into one piece
    // up to the corner and one of length 1 after it.
    const std::vector<QPointF> points{{0, 0}, {5, 0}, {5, 5}};
    const std::vector<double> pattern{2, -1, 0, -1};
    wb::render::DashedLine out;
    ASSERT_TRUE(wb::render::dashPolyline(points, pattern, out, 100));
    const std::vector<QLineF> dashes{{{0, 0}, {2, 0}}, {{4, 0}, {5, 0}}, {{5, 0}, {5, 1}}, {{5, 3}, {5, 5}}};
    ASSERT_EQ(out.dashes.size(), dashes.size());
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_NEAR(out.dashes[i].p1().x(), dashes[i].p1().x(), 1e-9) << i;
        EXPECT_NEAR(out.dashes[i].p1().y(), dashes[i].p1().y(), 1e-9) << i;
        EXPECT_NEAR(out.dashes[i].p2().x(), dashes[i].p2().x(), 1e-9) << i;
        EXPECT_NEAR(out.dashes[i].p2().y(), dashes[i].p2().y(), 1e-9) << i;
    }
    ASSERT_EQ(out.dots.size(), 2u);
    EXPECT_NEAR(out.dots[0].x(), 3, 1e-9);
    EXPECT_NEAR(out.dots[1].y(), 2, 1e-9);
    wb::render::DashedLine few;
    // The same path needs four dash pieces and two dots, more than the limit of 3, so the call
    // reports failure.
    EXPECT_FALSE(wb::render::dashPolyline(points, pattern, few, 3)) << "more dashes than allowed";
}

}  // namespace

namespace {

// The point style of the drawing: what each $PDMODE draws of a POINT, at $PDSIZE.
TEST(Styles, PointsAreDrawnInTheDrawingsPointStyle)
{
    // Modes add up: the low part picks the figure, 32 adds a circle and 64 a square. So 34 is a
    // cross of two lines with an arc, 67 is 3 + 64 with two lines and the square as a third
    // polyline, and 97 is 1 + 32 + 64, square and circle only.
    const struct {
        const char* mode;
        std::size_t lines, arcs, dots;
        double reach;  // how far the marker reaches from the point
    } cases[] = {{"0", 0, 0, 1, 0.0}, {"2", 2, 0, 0, 2.0}, {"3", 2, 0, 0, 2.0},
                 {"4", 1, 0, 0, 2.0}, {"34", 2, 1, 0, 2.0}, {"67", 3, 0, 0, 2.0}, {"97", 1, 1, 0, 2.0}};
    for (const auto& c : cases) {
        DxfFixture dxf;
        dxf.header("$PDMODE", 70, c.mode);
        dxf.header("$PDSIZE", 40, "4");
        dxf.layer("0", 7);
        dxf.entity({{0, "POINT"}, {8, "0"}, {10, "10"}, {20, "10"}, {30, "0"}});
        TempFolder folder;
        auto loaded = wb::dxf::loadDrawing(folder.write("points.dxf", dxf.text()).string());
        ASSERT_TRUE(loaded) << loaded.error().message;
        wb::gui::Scene scene;
        auto fonts = testFonts();
        scene.rebuild(**loaded, wb::db::impl(**loaded).modelSpace(), fonts.get());
        std::vector<const wb::gui::Scene::Item*> items;
        scene.itemsIn(wb::gui::Box{{-100, -100}, {100, 100}}, items);
        ASSERT_EQ(items.size(), 1u) << c.mode;
        const wb::gui::EntityGraphics& g = items.front()->graphics;
        EXPECT_EQ(g.polylines.size(), c.lines) << c.mode;
        EXPECT_EQ(g.arcs.size(), c.arcs) << c.mode;
        EXPECT_EQ(g.dots.size(), c.dots) << c.mode;
        // The marker is $PDSIZE across, so it reaches 4 / 2 = 2 from the point and its box ends at
        // y = 12. Mode 0 has no reach and its box is not checked.
        if (c.reach > 0.0) {
            ASSERT_TRUE(g.box) << c.mode;
            EXPECT_NEAR(g.box->max.y, 10 + c.reach, 1e-9) << c.mode;
        }
    }
}

}  // namespace
