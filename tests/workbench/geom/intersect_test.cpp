// Where curves meet: lines, arcs and circles exactly, polyline pieces with bulges, elliptic arcs
// and splines settled on the curves; extended lines and arcs for extending to an edge.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geom_expect.h"
#include "workbench/geom/Intersect.h"

namespace wb::geom {
namespace {

constexpr double PI = std::numbers::pi;

struct Case {
    std::string name;
    Curve a;
    Curve b;
    Extended extended;
    std::vector<Vec2> expected;  // in order along `a`
};

void expectMeetings(const Case& c, double tolerance)
{
    SCOPED_TRACE(c.name);
    const std::vector<Crossing> found = intersections(c.a, c.b, c.extended);
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(near(found[i].at, c.expected[i], tolerance)) << "point " << i;
        // The parameters say where the point is on each curve.
        EXPECT_TRUE(near(pointAlong(c.a, found[i].first), found[i].at, tolerance)) << "along the first, point " << i;
        EXPECT_TRUE(near(pointAlong(c.b, found[i].second), found[i].at, tolerance)) << "along the second, point " << i;
    }
}

TEST(Intersections, OfLinesAndArcsAreExact)
{
    const Arc circle{{0.0, 0.0}, 5.0, 0.0, TURN};
    const Arc upperHalf{{0.0, 0.0}, 5.0, 0.0, PI};
    const Arc clockwiseUpper{{0.0, 0.0}, 5.0, PI, -PI};
    const Case cases[] = {
        {"crossing segments", Segment{{0, 0}, {4, 4}}, Segment{{0, 4}, {4, 0}}, {}, {{2, 2}}},
        {"segments that stop short", Segment{{0, 0}, {1, 1}}, Segment{{0, 4}, {4, 0}}, {}, {}},
        {"an end on the other", Segment{{0, 0}, {2, 2}}, Segment{{0, 4}, {4, 0}}, {}, {{2, 2}}},
        {"parallel", Segment{{0, 0}, {4, 0}}, Segment{{0, 1}, {4, 1}}, {}, {}},
        {"collinear, sharing a stretch", Segment{{0, 0}, {4, 0}}, Segment{{3, 0}, {6, 0}}, {}, {{3, 0}, {4, 0}}},
        {"collinear, apart", Segment{{0, 0}, {1, 0}}, Segment{{3, 0}, {6, 0}}, {}, {}},
        {"line through a circle", Segment{{-10, 0}, {10, 0}}, circle, {}, {{-5, 0}, {5, 0}}},
        {"line from inside", Segment{{0, 0}, {10, 0}}, circle, {}, {{5, 0}}},
        {"tangent line", Segment{{-10, 5}, {10, 5}}, circle, {}, {{0, 5}}},
        {"line missing", Segment{{-10, 6}, {10, 6}}, circle, {}, {}},
        {"line through a half circle", Segment{{-10, 3}, {10, 3}}, upperHalf, {}, {{-4, 3}, {4, 3}}},
        {"line under a half circle", Segment{{-10, -3}, {10, -3}}, upperHalf, {}, {}},
        {"arc first, clockwise", clockwiseUpper, Segment{{-10, 3}, {10, 3}}, {}, {{-4, 3}, {4, 3}}},
        {"circles crossing", circle, Arc{{8, 0}, 5.0, 0.0, TURN}, {}, {{4, 3}, {4, -3}}},
        {"circles touching", circle, Arc{{10, 0}, 5.0, 0.0, TURN}, {}, {{5, 0}}},
        {"circle inside a circle", circle, Arc{{1, 0}, 1.0, 0.0, TURN}, {}, {}},
        {"concentric", circle, Arc{{0, 0}, 3.0, 0.0, TURN}, {}, {}},
        {"arcs of one circle", upperHalf, Arc{{0, 0}, 5.0, PI / 2.0, PI}, {}, {{0, 5}, {-5, 0}}},
        {"extended to meet", Segment{{0, 0}, {1, 0}}, Segment{{3, -1}, {3, 1}}, {true, false}, {{3, 0}}},
        {"extended both ways", Segment{{0, 0}, {1, 0}}, Segment{{3, 1}, {3, 2}}, {true, true}, {{3, 0}}},
        {"extended arc meets a line below it", Segment{{-10, -3}, {10, -3}}, upperHalf, {false, true}, {{-4, -3}, {4, -3}}},
        {"a point on a line", Point{{1, 1}}, Segment{{0, 0}, {2, 2}}, {}, {{1, 1}}},
        {"a point off a line", Point{{1, 2}}, Segment{{0, 0}, {2, 2}}, {}, {}},
    };
    for (const Case& c : cases)
        expectMeetings(c, 1e-9);
}

TEST(Intersections, OfPolylinePiecesWithBulges)
{
    // A closed polyline: a square of side 4 whose top edge bulges out into a half circle.
    const std::vector<Curve> outline = polylineCurves({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0.0, 0.0, 1.0, 0.0}, true);
    const Segment across{{2, -1}, {2, 10}};
    std::vector<Vec2> met;
    for (const Curve& piece : outline)
        for (const Crossing& c : intersections(across, piece))
            met.push_back(c.at);
    ASSERT_EQ(met.size(), 2u);
    EXPECT_TRUE(near(met[0], {2, 0}));
    EXPECT_TRUE(near(met[1], {2, 6}));  // the top of the bulge: centre (2, 4), radius 2
}

TEST(Intersections, WithEllipsesAndSplinesAreSettledOnTheCurves)
{
    const Ellipse ellipse{{0, 0}, {4, 0}, {0, 2}, 0.0, TURN};
    const Ellipse upperHalf{{0, 0}, {4, 0}, {0, 2}, 0.0, PI};
    // A line at y = 1 meets x²/16 + y²/4 = 1 at x = ±√12.
    const double x = std::sqrt(12.0);
    Spline spline;  // a quadratic from (0, 0) to (4, 0) bending up to y = 2 at x = 2
    spline.degree = 2;
    spline.control = {{0, 0}, {2, 4}, {4, 0}};
    spline.knots = {0, 0, 0, 1, 1, 1};
    Spline fitted;
    fitted.fit = {{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}};
    const Case cases[] = {
        {"line through an ellipse", Segment{{-10, 1}, {10, 1}}, ellipse, {}, {{-x, 1}, {x, 1}}},
        {"line under a half ellipse", Segment{{-10, -1}, {10, -1}}, upperHalf, {}, {}},
        {"extended half ellipse", Segment{{-10, -1}, {10, -1}}, upperHalf, {false, true}, {{-x, -1}, {x, -1}}},
        {"ellipse and circle", ellipse, Arc{{0, 0}, 3.0, 0.0, TURN}, {},
         // x²/16 + y²/4 = 1 and x² + y² = 9: x² = 20/3, y² = 7/3; in the ellipse's parameter order
         {{std::sqrt(20.0 / 3), std::sqrt(7.0 / 3)}, {-std::sqrt(20.0 / 3), std::sqrt(7.0 / 3)},
          {-std::sqrt(20.0 / 3), -std::sqrt(7.0 / 3)}, {std::sqrt(20.0 / 3), -std::sqrt(7.0 / 3)}}},
        // The quadratic is (4t, 8t(1 − t)): y = 1 at t = (1 ∓ √0.5) / 2.
        {"line across a spline", Segment{{-1, 1}, {5, 1}}, spline, {},
         {{2.0 * (1.0 - std::sqrt(0.5)), 1}, {2.0 * (1.0 + std::sqrt(0.5)), 1}}},
        {"a spline by fit points through its own fit point", fitted, Segment{{2, -5}, {2, 5}}, {}, {{2, 0}}},
    };
    for (const Case& c : cases)
        expectMeetings(c, 1e-7);
}

TEST(Intersections, SayWhereAlongTheExtendedCurveThePointLies)
{
    // Beyond the end of a segment is above 1, before its start below 0.
    const Segment s{{0, 0}, {1, 0}};
    const auto ahead = intersections(s, Segment{{3, -1}, {3, 1}}, {true, false});
    const auto behind = intersections(s, Segment{{-2, -1}, {-2, 1}}, {true, false});
    ASSERT_EQ(ahead.size(), 1u);
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_NEAR(ahead[0].first, 3.0, 1e-12);
    EXPECT_NEAR(behind[0].first, -2.0, 1e-12);
    // On a quarter arc from 0° to 90°, 135° is just past its end and 315° just before its start.
    const Arc quarter{{0, 0}, 1.0, 0.0, PI / 2.0};
    EXPECT_NEAR(parameterAt(quarter, polar({}, 3.0 * PI / 4.0, 1.0)), 1.5, 1e-12);
    EXPECT_NEAR(parameterAt(quarter, polar({}, -PI / 4.0, 1.0)), -0.5, 1e-12);
}

}  // namespace
}  // namespace wb::geom
