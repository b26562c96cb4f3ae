// What the view draws of each kind of entity, with blocks placed: exact arcs where a placement
// keeps circles round, text in the renderer's box, attributes and dimensions through their
// references, unknown types by their extents, and nothing of layers that are off.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/gui/GraphicsHitTest.h"
#include "workbench/render/TextExtents.h"

using wb::db::Access;
using wb::gui::EntityGraphics;
using wb::gui::Vec2;

namespace {

constexpr double PI = std::numbers::pi;

void expectNear(Vec2 actual, Vec2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

class GraphicsTest : public GraphicsFixture {};

TEST_F(GraphicsTest, LineIsOneSegmentWithEndAndMiddleGrips)
{
    const AcDbObjectId line = addLine(modelSpace(), {1, 2, 0}, {11, 2, 0});
    const EntityGraphics g = graphicsOf(line);
    ASSERT_EQ(g.polylines.size(), 1u);
    EXPECT_EQ(g.polylines[0].points.size(), 2u);
    ASSERT_EQ(g.grips.size(), 3u);
    expectNear(g.grips[1], {6, 2}, "middle grip");
    ASSERT_TRUE(g.box);
    expectNear(g.box->min, {1, 2}, "box");
    EXPECT_FALSE(g.byExtents);
}

TEST_F(GraphicsTest, ArcKeepsItsAnglesAndItsBoxIsTheArcsOwn)
{
    AcDbObjectId id;
    wb::db::ForeignEntity& arc = addForeign(modelSpace(), "ARC", {{0, 0, 0}}, &id);
    arc.radius = 10.0;
    arc.startAngle = 0.0;
    arc.endAngle = PI / 2.0;
    const EntityGraphics g = graphicsOf(id);
    ASSERT_EQ(g.arcs.size(), 1u);
    EXPECT_NEAR(g.arcs[0].sweep, PI / 2.0, 1e-12);
    expectNear(g.box->min, {0, 0}, "box corner");
    expectNear(g.box->max, {10, 10}, "box corner");

    // An arc whose angles the file did not give is drawn whole.
    arc.endAngle = 0.0;
    EXPECT_NEAR(graphicsOf(id).arcs.at(0).sweep, 2.0 * PI, 1e-12);
}

TEST_F(GraphicsTest, BlockPlacementTurnsMirrorsOrFlattensArcs)
{
    const AcDbObjectId block = addBlock("ARCS");
    wb::db::ForeignEntity& arc = addForeign(block, "ARC", {{10, 0, 0}});
    arc.radius = 5.0;
    arc.startAngle = 0.0;
    arc.endAngle = PI / 2.0;

    const AcDbObjectId turned = addInsert(modelSpace(), block, {100, 0, 0}, 2.0, PI / 2.0);
    const EntityGraphics t = graphicsOf(turned);
    ASSERT_EQ(t.arcs.size(), 1u);
    expectNear(t.arcs[0].center, {100, 20}, "centre placed");
    EXPECT_NEAR(t.arcs[0].radius, 10.0, 1e-12);
    EXPECT_NEAR(t.arcs[0].start, PI / 2.0, 1e-12);
    EXPECT_NEAR(t.arcs[0].sweep, PI / 2.0, 1e-12);

    const AcDbObjectId mirrored = addInsert(modelSpace(), block, {0, 0, 0});
    Access::scale(*AcDbBlockReference::cast(wb::db::impl(drawing()).peek(mirrored)))[0] = -1.0;
    const EntityGraphics m = graphicsOf(mirrored);
    ASSERT_EQ(m.arcs.size(), 1u);
    expectNear(m.arcs[0].center, {-10, 0}, "centre mirrored");
    EXPECT_NEAR(m.arcs[0].sweep, -PI / 2.0, 1e-12) << "a mirrored arc runs the other way";

    const AcDbObjectId squashed = addInsert(modelSpace(), block, {0, 0, 0});
    Access::scale(*AcDbBlockReference::cast(wb::db::impl(drawing()).peek(squashed)))[1] = 0.5;
    const EntityGraphics s = graphicsOf(squashed);
    EXPECT_TRUE(s.arcs.empty());
    ASSERT_EQ(s.polylines.size(), 1u);
    expectNear(s.polylines[0].points.front(), {15, 0}, "squashed arc start");
    expectNear(s.polylines[0].points.back(), {10, 2.5}, "squashed arc end");
}

TEST_F(GraphicsTest, PolylineBulgesBecomeArcsAndStraightRunsStayLines)
{
    auto* pline = new AcDbPolyline;
    // A half circle from (10,0) to (10,10).
    pline->raw().vertices = {{{0, 0, 0}}, {{10, 0, 0}, 0.0, 0.0, 1.0}, {{10, 10, 0}}};
    const AcDbObjectId id = addEntity(modelSpace(), pline);
    const EntityGraphics g = graphicsOf(id);
    ASSERT_EQ(g.arcs.size(), 1u);
    expectNear(g.arcs[0].center, {10, 5}, "half circle centre");
    EXPECT_NEAR(g.arcs[0].radius, 5.0, 1e-12);
    EXPECT_NEAR(g.arcs[0].sweep, PI, 1e-12);
    ASSERT_EQ(g.polylines.size(), 1u);
    EXPECT_EQ(g.polylines[0].points.size(), 2u);
    EXPECT_EQ(g.grips.size(), 3u);

    pline->raw().vertices[1].bulge = 0.0;
    pline->raw().flags = 1;
    const EntityGraphics closed = graphicsOf(id);
    ASSERT_EQ(closed.polylines.size(), 1u);
    EXPECT_TRUE(closed.polylines[0].closed);
    EXPECT_EQ(closed.polylines[0].points.size(), 3u);
}

TEST_F(GraphicsTest, SolidCornersGoRoundTheOutlineAndAreFilled)
{
    AcDbObjectId id;
    addForeign(modelSpace(), "SOLID", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, &id);
    const EntityGraphics g = graphicsOf(id);
    ASSERT_EQ(g.polylines.size(), 1u);
    EXPECT_TRUE(g.polylines[0].filled);
    expectNear(g.polylines[0].points[2], {10, 10}, "third corner of the outline is the fourth given");
    EXPECT_EQ(wb::gui::distanceTo(g, {5, 5}), 0.0) << "a pick inside a solid hits it";
}

TEST_F(GraphicsTest, UnknownTypesAreDrawnByTheirExtents)
{
    AcDbObjectId spline, single;
    addForeign(modelSpace(), "SPLINE", {{0, 0, 0}, {4, 7, 0}, {9, 1, 0}}, &spline);
    addForeign(modelSpace(), "ELLIPSE", {{3, 3, 0}}, &single);
    const EntityGraphics s = graphicsOf(spline);
    EXPECT_TRUE(s.byExtents);
    ASSERT_EQ(s.polylines.size(), 1u);
    EXPECT_TRUE(s.polylines[0].closed);
    expectNear(s.box->max, {9, 7}, "extents");
    const EntityGraphics e = graphicsOf(single);
    ASSERT_EQ(e.dots.size(), 1u) << "one point is still shown";
}

TEST_F(GraphicsTest, TextIsShownInTheBoxTheRendererLaysItOutIn)
{
    const AcDbObjectId id = addText(modelSpace(), {5, 5, 0}, "Ab%%d", 2.0);
    auto* text = AcDbText::cast(wb::db::impl(drawing()).peek(id));
    Access::setTextFields(*text, {5, 5, 0}, {20, 5, 0}, 2.0, PI / 6.0, 0.8, 0.0, AcDb::kTextRight, AcDb::kTextTop,
                          AcDbObjectId::kNull);
    const EntityGraphics g = graphicsOf(id);
    ASSERT_EQ(g.texts.size(), 1u);
    EXPECT_EQ(g.texts[0].entity, id);
    const std::optional<wb::render::Quad> box = wb::render::textExtents(*text);
    ASSERT_TRUE(box);
    for (std::size_t i = 0; i < 4; ++i)
        expectNear(g.texts[0].corners[i], {box->corners[i].x(), box->corners[i].y()}, "corner");
    EXPECT_NEAR(g.texts[0].height(), 2.0, 0.5);
    EXPECT_EQ(wb::gui::distanceTo(g, (g.texts[0].corners[0] + g.texts[0].corners[2]) * 0.5), 0.0);
    ASSERT_EQ(g.grips.size(), 1u);
    expectNear(g.grips[0], {5, 5}, "a text is grabbed at its insertion point");
}

TEST_F(GraphicsTest, ReferencesShowTheirBlocksNestedAndTheirVisibleAttributes)
{
    const AcDbObjectId inner = addBlock("INNER");
    addLine(inner, {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId outer = addBlock("OUTER");
    addInsert(outer, inner, {10, 0, 0}, 2.0);
    const auto attributeDefinition = [] {
        auto* definition = new AcDbAttributeDefinition;
        Access::tag(*definition) = "TAG";
        Access::setTextFields(*definition, {0, 5, 0}, {0, 5, 0}, 2.5, 0, 1, 0, AcDb::kTextLeft, AcDb::kTextBase, {});
        return definition;
    };
    addEntity(outer, attributeDefinition());  // not constant: the reference's attribute shows instead

    const AcDbObjectId reference = addInsert(modelSpace(), outer, {100, 100, 0});
    const AcDbObjectId visible = addAttribute(reference, {100, 105, 0}, "VALUE");
    const AcDbObjectId hidden = addAttribute(reference, {100, 110, 0}, "SECRET");
    Access::flags(*AcDbAttribute::cast(wb::db::impl(drawing()).peek(hidden))) = 1;

    const wb::gui::BuiltGraphics b = built(reference);
    ASSERT_EQ(b.graphics.polylines.size(), 1u);
    expectNear(b.graphics.polylines[0].points[0], {110, 100}, "nested line start");
    expectNear(b.graphics.polylines[0].points[1], {112, 100}, "nested line end, scaled");
    ASSERT_EQ(b.graphics.texts.size(), 1u) << "the invisible attribute and the definition show nothing";
    EXPECT_EQ(b.graphics.texts[0].entity, visible);
    EXPECT_EQ(b.blocks.size(), 2u);
    ASSERT_EQ(b.graphics.grips.size(), 1u);
    expectNear(b.graphics.grips[0], {100, 100}, "a reference is grabbed at its insertion point");

    // In the space itself an attribute definition shows its tag.
    const AcDbObjectId loose = addEntity(modelSpace(), attributeDefinition());
    EXPECT_EQ(graphicsOf(loose).texts.at(0).entity, loose);
}

TEST_F(GraphicsTest, DimensionShowsItsBlock)
{
    const AcDbObjectId block = addBlock("*D1");
    addLine(block, {0, 0, 0}, {30, 0, 0});
    addText(block, {12, 1, 0}, "30");
    const AcDbObjectId dimension = addDimension(modelSpace(), block);
    const EntityGraphics g = graphicsOf(dimension);
    EXPECT_EQ(g.polylines.size(), 1u);
    EXPECT_EQ(g.texts.size(), 1u);
}

TEST_F(GraphicsTest, LayersThatAreOffAreLeftOutButLayerZeroInABlockFollowsItsReference)
{
    const AcDbObjectId block = addBlock("B");
    const AcDbObjectId zero = addLine(block, {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId onHidden = addLine(block, {0, 1, 0}, {1, 1, 0});
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(onHidden))) = "HIDDEN";
    const AcDbObjectId reference = addInsert(modelSpace(), block, {0, 0, 0});
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(reference))) = "SHOWN";
    wb::db::impl(drawing()).layers().set("hidden", {true, false});
    wb::db::impl(drawing()).layers().set("0", {true, false});
    EXPECT_EQ(graphicsOf(reference).polylines.size(), 1u) << "only the line of layer 0 shows, on the reference's layer";
    EXPECT_TRUE(graphicsOf(zero).empty()) << "the same line seen on its own is on layer 0, which is off";
}

TEST_F(GraphicsTest, WindowTakesWhatLiesInsideCrossingWhatItTouches)
{
    const EntityGraphics g = graphicsOf(addLine(modelSpace(), {0, 0, 0}, {10, 0, 0}));
    const wb::gui::Box half{{5, -1}, {20, 1}}, whole{{-1, -1}, {11, 1}}, beside{{0, 2}, {10, 3}};
    EXPECT_FALSE(wb::gui::liesInside(g, half));
    EXPECT_TRUE(wb::gui::touches(g, half));
    EXPECT_TRUE(wb::gui::liesInside(g, whole));
    EXPECT_FALSE(wb::gui::touches(g, beside));
    EXPECT_NEAR(wb::gui::distanceTo(g, {5, 3}), 3.0, 1e-12);
}

}  // namespace
