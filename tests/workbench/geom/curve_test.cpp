// Curves: arcs of bulges, extents, nearest points, flattening, splines and affine maps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geom_expect.h"
#include "workbench/geom/Distance.h"
#include "workbench/geom/Extents.h"
#include "workbench/geom/Flatten.h"
#include "workbench/geom/Transform.h"

namespace wb::geom {
namespace {

// Checks the plane curve functions against shapes whose answers can be worked out by hand. A Curve
// holds one of several kinds, among them segments, arcs, elliptic arcs and splines; arcs and
// ellipses keep a start and a signed sweep, where a negative sweep runs clockwise. The tests first
// build curves from bulges and vertices, then measure their extents, distances and chords, and
// finally move them with affine maps. Later checks lean on earlier functions: flattening, for
// example, is judged by distanceTo.
constexpr double PI = std::numbers::pi;

// The point at half the curve's parameter range, which any affine map carries along.
Vec2 halfway(const Curve& curve)
{
    // Halfway is taken by parameter and not by length, because an arc squashed into an ellipse
    // keeps its parameters but not its proportions of length.
    if (const auto* a = std::get_if<Arc>(&curve))
        return a->pointAt(a->start + a->sweep / 2.0);
    if (const auto* e = std::get_if<Ellipse>(&curve))
        return e->pointAt(e->start + e->sweep / 2.0);
    return midPoint(curve);
}

TEST(Bulge, GivesTheArcThroughBothEndsOnTheRightSide)
{
    struct Case {
        double bulge;
        Vec2 center;
        double radius;
        double sweep;
    };
    // From (0,0) to (2,0): a half circle either way, a quarter turn and more
    // than half a turn, whose centre lies beyond the chord.
    const double quarterBulge = std::tan(PI / 8.0);
    // A bulge is the tangent of a quarter of the sweep, so tan(3π/8) means a sweep of 3π/2. Its
    // sign gives the direction. With a positive bulge the centre lies left of the chord, at (1,
    // 1), for a quarter turn, and crosses to (1, -1) once the sweep passes half a turn.
    const double threeQuarterBulge = std::tan(3.0 * PI / 8.0);
    const Case cases[] = {
        {1.0, {1.0, 0.0}, 1.0, PI},
        {-1.0, {1.0, 0.0}, 1.0, -PI},
        {quarterBulge, {1.0, 1.0}, std::sqrt(2.0), PI / 2.0},
        {-quarterBulge, {1.0, -1.0}, std::sqrt(2.0), -PI / 2.0},
        {threeQuarterBulge, {1.0, -1.0}, std::sqrt(2.0), 3.0 * PI / 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulge);
        const auto arc = arcOfBulge({0.0, 0.0}, {2.0, 0.0}, c.bulge);
        ASSERT_TRUE(arc);
        EXPECT_TRUE(near(arc->center, c.center));
        EXPECT_NEAR(arc->radius, c.radius, 1e-12);
        EXPECT_NEAR(arc->sweep, c.sweep, 1e-12);
        EXPECT_TRUE(near(arc->startPoint(), {0.0, 0.0}));
        EXPECT_TRUE(near(arc->endPoint(), {2.0, 0.0}));
    }
    // No arc comes back for a straight segment, for ends that coincide and so give no chord, or
    // for a bulge that is not a number.
    EXPECT_FALSE(arcOfBulge({0.0, 0.0}, {2.0, 0.0}, 0.0));
    EXPECT_FALSE(arcOfBulge({1.0, 1.0}, {1.0, 1.0}, 1.0));
    EXPECT_FALSE(arcOfBulge({0.0, 0.0}, {2.0, 0.0}, std::nan("")));
}

TEST(Polyline, BulgedSegmentsAreArcsAndClosingJoinsTheEnds)
{
    // One bulge for two segments: a missing bulge counts as zero, so the second stays straight.
    const std::vector<Curve> open = polylineCurves({{0, 0}, {2, 0}, {2, 2}}, {1.0}, false);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Arc>(open[0]));
    EXPECT_TRUE(std::holds_alternative<Segment>(open[1]));
    // The third bulge belongs to the closing segment, from (2, 2) back to (0, 0).
    const std::vector<Curve> closed = polylineCurves({{0, 0}, {2, 0}, {2, 2}}, {0.0, 0.0, 0.5}, true);
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_TRUE(near(endPoint(closed[2]), {0, 0}));
    EXPECT_TRUE(std::holds_alternative<Arc>(closed[2]));
    // A closed polyline that repeats its first vertex gets no zero-length closing segment.
    EXPECT_EQ(polylineCurves({{0, 0}, {2, 0}, {2, 2}, {0, 0}}, {}, true).size(), 3u);
    const std::vector<Curve> single = polylineCurves({{3, 4}}, {}, false);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Point>(single[0]));
}

TEST(Extents, CoverWhatTheCurveReachesAndNoMore)
{
    struct Case {
        const char* name;
        Curve curve;
        Box box;
    };
    // An arc reaches beyond its ends only where it crosses an axis direction. From π/2 through a
    // sweep of π both ends have x = 0, but the arc passes (-1, 0), so the box must go out to -1.
    // The arc that starts at -π/4 crosses angle zero and so reaches x = 1, though both ends lie at
    // cos(π/4).
    const Case cases[] = {
        {"quarter arc", Arc{{0, 0}, 1.0, 0.0, PI / 2.0}, {{0, 0}, {1, 1}}},
        {"arc over the left quadrant", Arc{{0, 0}, 1.0, PI / 2.0, PI}, {{-1, -1}, {0, 1}}},
        {"clockwise arc over the top left", Arc{{0, 0}, 2.0, PI, PI / 2.0 - PI}, {{-2, 0}, {0, 2}}},
        {"arc past a whole turn's start", Arc{{0, 0}, 1.0, -PI / 4.0, PI / 2.0},
         {{std::cos(PI / 4.0), -std::sin(PI / 4.0)}, {1, std::sin(PI / 4.0)}}},
        {"circle", Arc{{5, 5}, 2.0, 0.0, TURN}, {{3, 3}, {7, 7}}},
        {"ellipse turned a quarter", Ellipse{{0, 0}, {0, 3}, {-1, 0}, 0.0, TURN}, {{-1, -3}, {1, 3}}},
        {"upper half ellipse", Ellipse{{0, 0}, {3, 0}, {0, 1}, 0.0, PI}, {{-3, 0}, {3, 1}}},
        {"segment", Segment{{3, -1}, {-2, 4}}, {{-2, -1}, {3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = extentsOf(c.curve);
        ASSERT_TRUE(box);
        EXPECT_TRUE(near(*box, c.box, 1e-9));
    }
}

TEST(Distance, NearestPointStaysOnTheCurve)
{
    const Arc upper{{0, 0}, 1.0, 0.0, PI};
    // Below the upper half circle the nearest point is an end, not the circle under it.
    EXPECT_TRUE(near(closestPoint(upper, {0.9, -0.5}), {1, 0}));
    EXPECT_TRUE(near(closestPoint(upper, {-0.9, -0.5}), {-1, 0}));
    EXPECT_NEAR(distanceTo(upper, {0, 3}), 2.0, 1e-12);
    EXPECT_NEAR(distanceTo(upper, {0, -1}), std::sqrt(2.0), 1e-12);
    // The same two ends swept the other way: now the lower half is the curve, and the point that
    // was at distance zero from the circle but off the arc lies on it.
    const Arc clockwise{{0, 0}, 1.0, 0.0, -PI};
    EXPECT_NEAR(distanceTo(clockwise, {0, -1}), 0.0, 1e-12);
    EXPECT_NEAR(distanceTo(clockwise, {0, 1}), std::sqrt(2.0), 1e-12);

    EXPECT_TRUE(near(closestPoint(Segment{{0, 0}, {4, 0}}, {6, 1}), {4, 0}));
    // Half axes 4 and 2, so the distances are 5 - 2 and 7 - 4. For the upper half alone, seen from
    // (0, -5), the nearest points are the ends (±4, 0), hence the hypotenuse of 4 and 5.
    const Ellipse e{{0, 0}, {4, 0}, {0, 2}, 0.0, TURN};
    EXPECT_NEAR(distanceTo(e, {0, 5}), 3.0, 1e-9);
    EXPECT_NEAR(distanceTo(e, {7, 0}), 3.0, 1e-9);
    EXPECT_NEAR(distanceTo(Ellipse{{0, 0}, {4, 0}, {0, 2}, 0.0, PI}, {0, -5}), std::hypot(4.0, 5.0), 1e-9);
}

TEST(Flatten, ChordsStayWithinTheTolerance)
{
    const double tolerance = 0.01;
    const Curve curves[] = {Arc{{1, 1}, 10.0, 0.3, 2.0}, Arc{{0, 0}, 5.0, 1.0, -4.0},
                            Ellipse{{0, 0}, {8, 2}, {-0.5, 2}, 0.5, 3.0}};
    for (const Curve& curve : curves) {
        const std::vector<Vec2> points = flatten(curve, tolerance);
        ASSERT_GE(points.size(), 3u);
        EXPECT_TRUE(near(points.front(), startPoint(curve)));
        EXPECT_TRUE(near(points.back(), endPoint(curve)));
        for (std::size_t i = 1; i < points.size(); ++i) {
            // On a circular arc the middle of a chord is where it strays furthest from the curve,
            // so one measurement per chord is enough. The extra one percent keeps a chord right at
            // the limit from failing.
            EXPECT_LE(distanceTo(curve, midpoint(points[i - 1], points[i])), tolerance * 1.01);
            EXPECT_NEAR(distanceTo(curve, points[i]), 0.0, 1e-9);
        }
    }
}

TEST(Spline, ControlPointsWeightsAndFitPointsMakeTheCurve)
{
    // Degree 1 is the control polygon itself.
    Spline polygon;
    // Knots and weights stay empty, so the control points alone must be enough; (2, 1) is the
    // middle of the second leg.
    polygon.degree = 1;
    polygon.control = {{0, 0}, {2, 0}, {2, 2}};
    EXPECT_TRUE(near(startPoint(polygon), {0, 0}));
    EXPECT_TRUE(near(endPoint(polygon), {2, 2}));
    EXPECT_NEAR(distanceTo(polygon, {2, 1}), 0.0, 1e-9);
    // A quadratic Bézier: halfway it is at a quarter, half, quarter of its control points.
    Spline bezier;
    bezier.degree = 2;
    bezier.control = {{0, 0}, {1, 2}, {2, 0}};
    bezier.knots = {0, 0, 0, 1, 1, 1};
    // A quarter of (0, 0), half of (1, 2) and a quarter of (2, 0) add up to (1, 1).
    EXPECT_TRUE(near(bezier.pointAt(0.5), {1, 1}));
    // Rational: the quarter circle, exactly.
    Spline quarter;
    quarter.degree = 2;
    quarter.control = {{1, 0}, {1, 1}, {0, 1}};
    // The middle weight is the cosine of 45°. With equal weights the halfway point would be (0.75,
    // 0.75), about 1.06 from the origin and off the circle.
    quarter.weights = {1.0, std::sqrt(0.5), 1.0};
    quarter.knots = {0, 0, 0, 1, 1, 1};
    // The flattening tolerance limits only the chords between the points; the points themselves
    // lie on the curve, so they can be held to 1e-12.
    for (const Vec2& p : flatten(quarter, 1e-4))
        EXPECT_NEAR(length(p), 1.0, 1e-12);
    const auto box = extentsOf(quarter);
    ASSERT_TRUE(box);
    EXPECT_TRUE(near(*box, {{0, 0}, {1, 1}}, 1e-6));
    // Fit points only: the curve passes through each of them.
    Spline fitted;
    fitted.fit = {{0, 0}, {1, 2}, {3, 1}, {4, 3}, {6, 0}};
    for (const Vec2& p : fitted.fit)
        EXPECT_NEAR(distanceTo(fitted, p), 0.0, 1e-6);
    EXPECT_TRUE(near(startPoint(fitted), {0, 0}));
    EXPECT_TRUE(near(endPoint(fitted), {6, 0}));
    // Bad weights and knots are replaced rather than trusted.
    Spline broken = bezier;
    // Three control points of degree 2 need six knots, so two cannot serve. The weights 1, -1, 1
    // would make the divisor at 0.5 come to 0.25 - 0.5 + 0.25 = 0.
    broken.knots = {0, 1};
    broken.weights = {1.0, -1.0, 1.0};
    EXPECT_TRUE(near(endPoint(broken), {2, 0}));
    EXPECT_FALSE(extentsOf(Spline{}));
}

TEST(Transform, CurvesFollowTheMapPointForPoint)
{
    const Affine2 maps[] = {
        Affine2::rotation(0.7, {3, 1}),
        Affine2::mirror({0, 0}, {1, 1}),
        Affine2::scaling(2.5, {1, 1}),
        Affine2::scaling(2.0, 0.5).then(Affine2::translation({4, -1})),
        Affine2::mirror({0, 2}, {5, 2}).then(Affine2::scaling(1.0, 3.0)),
    };
    const Curve curves[] = {Segment{{1, 2}, {4, -1}}, Arc{{1, 1}, 2.0, 0.2, 1.5}, Arc{{0, 0}, 1.0, 2.0, -1.0},
                            Ellipse{{0, 0}, {3, 1}, {-0.25, 0.75}, 0.4, 2.0}};
    for (const Affine2& map : maps) {
        for (const Curve& curve : curves) {
            const Curve moved = transformed(curve, map);
            // A mirror reverses the direction of turning, but the moved curve must still start at
            // the image of the old start and not have its ends swapped.
            EXPECT_TRUE(near(startPoint(moved), map.apply(startPoint(curve)), 1e-9));
            EXPECT_TRUE(near(endPoint(moved), map.apply(endPoint(curve)), 1e-9));
            // Two arcs of one circle can share both ends, so only a point between them shows that
            // the sweep took the right way round.
            EXPECT_TRUE(near(halfway(moved), map.apply(halfway(curve)), 1e-9));
        }
    }
    // Circles stay arcs while the map keeps them round; squashed, they become elliptic arcs.
    EXPECT_TRUE(std::holds_alternative<Arc>(transformed(Arc{{0, 0}, 1.0, 0.0, 1.0}, maps[1])));
    // This map doubles x and halves y, so the unit circle gets half axes 2 and 0.5. The maps are
    // picked by their position in the list, so inserting one before them changes what is tested.
    EXPECT_TRUE(std::holds_alternative<Ellipse>(transformed(Arc{{0, 0}, 1.0, 0.0, 1.0}, maps[3])));
}

TEST(Affine, MirrorsAndMapsLiftedIntoSpace)
{
    EXPECT_TRUE(Affine2::mirror({0, 0}, {0, 1}).mirrors());
    // Mirrored in the line x = 1, a point 2 to its right lands 2 to its left, at x = -1.
    EXPECT_TRUE(near(Affine2::mirror({1, 0}, {1, 5}).apply({3, 2}), {-1, 2}));
    // then applies the maps in reading order: (1, 0, 2) turns to (0, 1, 2) and moves to (1, 2, 7).
    // Moving first would give (-1, 2, 7).
    const Affine3 lifted = Affine3::fromPlanar(Affine2::rotation(PI / 2.0)).then(Affine3::translation({1, 1, 5}));
    const Vec3 p = lifted.apply({1, 0, 2});
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, 2.0, 1e-12);
    EXPECT_NEAR(p.z, 7.0, 1e-12);
}

}  // namespace
}  // namespace wb::geom
