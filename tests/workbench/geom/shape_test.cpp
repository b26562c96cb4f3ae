// Shapes: picks inside filled areas and on outlines, window and crossing selection.
#include <gtest/gtest.h>

#include <numbers>

#include "geom_expect.h"
#include "workbench/geom/Shape.h"

namespace wb::geom {
namespace {

TEST(ShapeDistance, FilledAreasHitInsideOutlinesOnlyAtTheirCurves)
{
    const std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(distanceTo(outline(square, true), {2, 2}), 0.0);
    EXPECT_NEAR(distanceTo(outline(square, false), {2, 2}), 2.0, 1e-12);
    EXPECT_NEAR(distanceTo(outline(square, true), {6, 2}), 2.0, 1e-12);
    EXPECT_EQ(distanceTo(Shape{}, {0, 0}), std::numeric_limits<double>::infinity());
    // An area bounded by an arc: the half disc above the diameter.
    const Shape halfDisc{{Segment{{-1, 0}, {1, 0}}, Arc{{0, 0}, 1.0, 0.0, std::numbers::pi}}, true};
    EXPECT_EQ(distanceTo(halfDisc, {0, 0.9}), 0.0);
    EXPECT_NEAR(distanceTo(halfDisc, {0, -0.5}), 0.5, 1e-12);
}

TEST(ShapeWindow, InsideTakesWholeShapesCrossingAlsoTouchedOnes)
{
    const Shape quarterArc{{Arc{{0, 0}, 10.0, 0.0, std::numbers::pi / 2.0}}, false};
    const Shape solid = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const Shape dot{{Point{{5, 5}}}, false};
    struct Case {
        const char* name;
        const Shape& shape;
        Box window;
        bool inside;
        bool touching;
    };
    const Case cases[] = {
        {"arc wholly inside", quarterArc, {{-1, -1}, {11, 11}}, true, true},
        // The window lies in the arc's bounding box, near the centre, where the arc is not.
        {"window inside the arc's box, off the arc", quarterArc, {{1, 1}, {3, 3}}, false, false},
        {"window across the arc", quarterArc, {{6, 6}, {8, 8}}, false, true},
        {"window inside a filled area", solid, {{2, 2}, {3, 3}}, false, true},
        {"window inside an outline", outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false), {{2, 2}, {3, 3}}, false, false},
        {"dot inside", dot, {{4, 4}, {6, 6}}, true, true},
        {"dot outside", dot, {{6, 6}, {7, 7}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(liesInside(c.shape, c.window), c.inside);
        EXPECT_EQ(touches(c.shape, c.window), c.touching);
    }
}

TEST(ShapeExtents, ArcsCountByWhatTheyReach)
{
    const Shape shape{{Segment{{0, 0}, {2, 0}}, Arc{{1, 0}, 1.0, 0.0, -std::numbers::pi}}, false};
    const auto box = extentsOf(shape);
    ASSERT_TRUE(box);
    EXPECT_TRUE(near(*box, {{0, -1}, {2, 0}}));
    const Shape placed = transformed(shape, Affine2::translation({5, 5}));
    EXPECT_TRUE(near(*extentsOf(placed), {{5, 4}, {7, 5}}));
}

}  // namespace
}  // namespace wb::geom
