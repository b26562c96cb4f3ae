// Snap points of curves: what each kind finds on open and closed curves, and the feet of
// perpendiculars on lines, arcs, ellipses and splines.
#include <gtest/gtest.h>

#include <numbers>

#include "geom_expect.h"
#include "workbench/geom/Snap.h"

namespace wb::geom {
namespace {

constexpr double PI = std::numbers::pi;

std::vector<Vec2> pointsOf(const Curve& curve, SnapKind kind)
{
    std::vector<SnapPoint> found;
    snapPointsOf(curve, {kind}, found);
    std::vector<Vec2> out;
    for (const SnapPoint& p : found) {
        EXPECT_EQ(p.kind, kind);
        out.push_back(p.at);
    }
    return out;
}

TEST(SnapPoints, OpenCurvesHaveEndsAndMiddlesClosedOnesNone)
{
    const Arc quarter{{0, 0}, 2.0, 0.0, PI / 2.0};
    const Arc circle{{0, 0}, 2.0, 0.0, TURN};
    const std::vector<Vec2> ends = pointsOf(quarter, SnapKind::End);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(near(ends[0], {2, 0}));
    EXPECT_TRUE(near(ends[1], {0, 2}));
    EXPECT_TRUE(near(pointsOf(quarter, SnapKind::Middle).at(0), {std::sqrt(2.0), std::sqrt(2.0)}));
    EXPECT_TRUE(pointsOf(circle, SnapKind::End).empty());
    EXPECT_TRUE(pointsOf(circle, SnapKind::Middle).empty());
    // Quadrants only where the arc runs; all four on the circle.
    EXPECT_EQ(pointsOf(quarter, SnapKind::Quadrant).size(), 2u);
    EXPECT_EQ(pointsOf(circle, SnapKind::Quadrant).size(), 4u);
    EXPECT_TRUE(pointsOf(Segment{{0, 0}, {1, 0}}, SnapKind::Center).empty());
    EXPECT_TRUE(pointsOf(Point{{1, 1}}, SnapKind::End).empty());
    EXPECT_TRUE(near(pointsOf(Point{{1, 1}}, SnapKind::Node).at(0), {1, 1}));
    // A turned ellipse's quadrants are the ends of its axes.
    const Vec2 major = polar({}, PI / 6.0, 4.0), minor = polar({}, PI / 6.0 + PI / 2.0, 1.0);
    const std::vector<Vec2> axes = pointsOf(Ellipse{{10, 0}, major, minor, 0.0, TURN}, SnapKind::Quadrant);
    ASSERT_EQ(axes.size(), 4u);
    EXPECT_TRUE(near(axes[0], Vec2{10, 0} + major));
}

TEST(SnapPoints, PerpendicularFeet)
{
    const auto expectFeet = [](const Curve& curve, Vec2 from, std::vector<Vec2> expected) {
        const std::vector<Vec2> feet = perpendicularFeet(curve, from);
        ASSERT_EQ(feet.size(), expected.size());
        for (std::size_t i = 0; i < feet.size(); ++i)
            EXPECT_TRUE(near(feet[i], expected[i], 1e-7)) << i;
    };
    expectFeet(Segment{{0, 0}, {10, 0}}, {3, 5}, {{3, 0}});
    expectFeet(Segment{{0, 0}, {10, 0}}, {12, 5}, {});  // square to its line, beyond its end
    expectFeet(Arc{{0, 0}, 2.0, 0.0, TURN}, {5, 0}, {{2, 0}, {-2, 0}});
    expectFeet(Arc{{0, 0}, 2.0, PI / 2.0, PI}, {5, 0}, {{-2, 0}});  // the left half: only its far side
    // On an ellipse from a point beyond the end of its major axis: both ends of that axis.
    expectFeet(Ellipse{{0, 0}, {4, 0}, {0, 2}, -PI / 2.0, TURN}, {10, 0}, {{4, 0}, {-4, 0}});
    Spline arch;  // the quadratic (4t, 8t(1 − t)): its top is square to the line down from above
    arch.degree = 2;
    arch.control = {{0, 0}, {2, 4}, {4, 0}};
    arch.knots = {0, 0, 0, 1, 1, 1};
    expectFeet(arch, {2, 5}, {{2, 2}});
}

}  // namespace
}  // namespace wb::geom
