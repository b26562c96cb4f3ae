// The shapes the drawing's entities are made of: arcs by their angles, polylines by their
// bulges, SOLID corners in the host's order, unknown types by their box.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geom_expect.h"
#include "host/dbents.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/geom/EntityGeometry.h"
#include "workbench/geom/Extents.h"

namespace wb::geom {
namespace {

constexpr double DEG = std::numbers::pi / 180.0;

db::ForeignEntity entity(const std::string& type, std::vector<AcGePoint3d> points)
{
    db::ForeignEntity e(type);
    e.points() = std::move(points);
    return e;
}

TEST(EntityGeometry, ArcsRunCounterClockwiseFromStartToEnd)
{
    struct Case {
        const char* type;
        double start, end;
        double sweep;
    };
    const Case cases[] = {
        {"ARC", 10 * DEG, 80 * DEG, 70 * DEG},
        {"ARC", 350 * DEG, 10 * DEG, 20 * DEG},  // across the X axis
        {"ARC", 90 * DEG, 0.0, 270 * DEG},
        {"ARC", 0.0, 0.0, TURN},  // both angles unset: the whole circle
        {"CIRCLE", 30 * DEG, 60 * DEG, TURN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.start / DEG) + "→" + std::to_string(c.end / DEG));
        db::ForeignEntity e = entity(c.type, {{2, 3, 0}});
        e.radius = 5.0;
        e.startAngle = c.start;
        e.endAngle = c.end;
        const EntityGeometry g = geometryOf(e);
        ASSERT_EQ(g.shapes.size(), 1u);
        ASSERT_EQ(g.shapes[0].curves.size(), 1u);
        const Arc& arc = std::get<Arc>(g.shapes[0].curves[0]);
        EXPECT_NEAR(arc.sweep, c.sweep, 1e-12);
        EXPECT_TRUE(near(arc.center, {2, 3}));
        if (c.sweep < TURN) {
            EXPECT_TRUE(near(arc.startPoint(), polar({2, 3}, c.start, 5.0), 1e-12));
        }
    }
}

TEST(EntityGeometry, PolylinesBendAtTheirBulgesAndSolidsGoRound)
{
    db::ForeignEntity polyline = entity("LWPOLYLINE", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    polyline.bulges = {1.0, 0.0, 0.0};
    polyline.closed = true;
    const EntityGeometry p = geometryOf(polyline);
    ASSERT_EQ(p.shapes.size(), 1u);
    ASSERT_EQ(p.shapes[0].curves.size(), 3u);
    EXPECT_FALSE(p.shapes[0].filled);
    // The half circle under the first side reaches two below it.
    EXPECT_TRUE(near(*extentsOf(p.shapes[0].curves[0]), {{0, -2}, {4, 0}}));

    const EntityGeometry solid = geometryOf(entity("SOLID", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}}));
    ASSERT_EQ(solid.shapes.size(), 1u);
    EXPECT_TRUE(solid.shapes[0].filled);
    EXPECT_EQ(distanceTo(solid.shapes[0], {2, 2}), 0.0);
    // Not a bow tie: the outline goes 1 2 4 3.
    EXPECT_TRUE(near(endPoint(solid.shapes[0].curves[1]), {4, 4}));
    EXPECT_FALSE(solid.byExtents);
}

TEST(EntityGeometry, UnknownTypesStandAsTheirBoxTextAndContainersAsNothing)
{
    const EntityGeometry unknown = geometryOf(entity("MLINE", {{1, 1, 0}, {5, 3, 0}}));
    EXPECT_TRUE(unknown.byExtents);
    ASSERT_EQ(unknown.shapes.size(), 1u);
    EXPECT_TRUE(near(*extentsOf(unknown.shapes[0]), {{1, 1}, {5, 3}}));
    EXPECT_TRUE(geometryOf(entity("LINE", {})).shapes.empty());
    const AcDbText text;
    EXPECT_TRUE(geometryOf(text).shapes.empty());
}

}  // namespace
}  // namespace wb::geom
