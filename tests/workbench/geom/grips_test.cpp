// Grips: where an entity is grabbed, and what dragging each grip does to it.
#include <gtest/gtest.h>

#include <numbers>

#include "geom_expect.h"
#include "workbench/db/Entities.h"
#include "workbench/geom/Grips.h"

namespace wb::geom {
namespace {

// Drags grips by index and checks the entity that results. gripsOf lists the grab points in a
// fixed order, and moveGrip takes an index into that list and a new position in the plane, changes
// the entity in place and returns false when it refuses. A change to the order of the grips
// therefore changes what these indices mean.
constexpr double PI = std::numbers::pi;

TEST(Grips, LineEndsMoveAloneItsMiddleMovesItWhole)
{
    AcDbLine line({0, 0, 5}, {10, 0, 5});
    ASSERT_EQ(gripsOf(line).size(), 3u);
    ASSERT_TRUE(moveGrip(line, 2, {10, 10}));
    EXPECT_TRUE(near(flatOf(line.endPoint()), {10, 10}));
    EXPECT_EQ(line.endPoint().z, 5.0) << "the height stays";
    // The shift is (0, 10), and both ends take it: (0, 0) goes to (0, 10) and (10, 10) to (10,
    // 20).
    ASSERT_TRUE(moveGrip(line, 1, {5, 15}));  // the middle was (5, 5)
    EXPECT_TRUE(near(flatOf(line.startPoint()), {0, 10}));
    EXPECT_TRUE(near(flatOf(line.endPoint()), {10, 20}));
    // Three grips have the indices 0 to 2, so 3 is refused.
    EXPECT_FALSE(moveGrip(line, 3, {0, 0}));
}

TEST(Grips, CircleQuadrantSetsTheRadiusItsCentreMovesIt)
{
    AcDbCircle circle({0, 0, 0}, 5.0);
    const std::vector<Vec2> grips = gripsOf(circle);
    ASSERT_EQ(grips.size(), 5u);
    // The centre is grip 0 and the quadrants follow, the top one being grip 2. Its new distance
    // from the centre becomes the radius.
    EXPECT_TRUE(near(grips[2], {0, 5}));
    ASSERT_TRUE(moveGrip(circle, 2, {0, 8}));
    EXPECT_DOUBLE_EQ(circle.radius(), 8.0);
    ASSERT_TRUE(moveGrip(circle, 0, {3, 4}));
    EXPECT_TRUE(near(flatOf(circle.center()), {3, 4}));
    EXPECT_DOUBLE_EQ(circle.radius(), 8.0);
    EXPECT_FALSE(moveGrip(circle, 1, {3, 4})) << "no circle of no radius";
}

TEST(Grips, ArcEndsAndMiddleMakeTheArcThroughThreePoints)
{
    struct Case {
        const char* name;
        std::size_t grip;
        Vec2 to;
        Vec2 center;
        double radius;
    };
    // The upper half of the circle of radius 10: grips centre, (10,0), (0,10), (-10,0).
    const Case cases[] = {
        {"middle pulled out", 2, {0, 20}, {0, 7.5}, 12.5},
        {"middle pushed through the chord", 2, {0, -10}, {0, 0}, 10.0},
        {"start moved round the circle", 1, {0, -10}, {0, 0}, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh arc for each case, so drags don't add up. In the first, the circle through (10,
        // 0), (0, 20) and (-10, 0) has its centre at height k with 100 + k² = (20 - k)², so k =
        // 7.5 and the radius is 12.5.
        AcDbArc arc({0, 0, 0}, 10.0, 0.0, PI);
        ASSERT_TRUE(moveGrip(arc, c.grip, c.to));
        EXPECT_TRUE(near(flatOf(arc.center()), c.center, 1e-9));
        EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
        // The arc still runs through the grips that were not dragged, and through the dragged one.
        const std::vector<Vec2> after = gripsOf(arc);
        // Either end may hold the point: with the middle pushed through to (0, -10), a
        // counter-clockwise arc has to start at the other end, and grips 1 and 3 trade places.
        EXPECT_TRUE(near(after[1], c.grip == 1 ? c.to : Vec2{10, 0}, 1e-9) || near(after[3], c.grip == 1 ? c.to : Vec2{10, 0}, 1e-9));
    }
    AcDbArc arc({0, 0, 0}, 10.0, 0.0, PI);
    EXPECT_FALSE(moveGrip(arc, 2, {0, 0})) << "three points on one line make no arc";
    // A refused drag leaves the arc as it was.
    EXPECT_DOUBLE_EQ(arc.radius(), 10.0);
}

TEST(Grips, VerticesAndCornersMoveOneByOne)
{
    AcDbPolyline polyline;
    polyline.raw().vertices = {{{0, 0, 0}}, {{10, 0, 0}, 0.0, 0.0, 0.5}, {{10, 10, 0}}};
    ASSERT_TRUE(moveGrip(polyline, 1, {12, 1}));
    EXPECT_TRUE(near(flatOf(polyline.vertices()[1].point), {12, 1}));
    EXPECT_EQ(polyline.vertices()[1].bulge, 0.5) << "the bulge stays with its vertex";

    AcDbSolid solid;
    solid.raw().corners[0] = {0, 0, 0};
    solid.raw().corners[1] = {10, 0, 0};
    solid.raw().corners[2] = {0, 10, 0};
    solid.raw().corners[3] = {10, 10, 0};
    // Grips go round the outline: the third grip is the fourth corner.
    EXPECT_TRUE(near(gripsOf(solid)[2], {10, 10}));
    ASSERT_TRUE(moveGrip(solid, 2, {12, 12}));
    // Grip 2 must write corner 3, so moveGrip has to use the same order round the outline, corners
    // 0, 1, 3, 2, as gripsOf.
    EXPECT_TRUE(near(flatOf(solid.pointAt(3)), {12, 12}));
}

}  // namespace
}  // namespace wb::geom
