/*
 * Answers questions about a curve of whatever kind (its ends, a point part of the way along, its
 * middle, its reverse) and builds arcs from bulges or three points. Each query picks the case by
 * the variant's type. Splines are first turned into control points and knots, since only that form
 * can be evaluated, and a spline with nothing to evaluate gets a fallback point. Direction is
 * carried by the sign of `sweep`, which the arc and ellipse cases must keep.
 */
#include "workbench/geom/Curve.h"

#include <algorithm>

#include "workbench/geom/Flatten.h"

namespace wb::geom {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14 builds the fuzz targets).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// The small allowance keeps an end angle on the arc when rounding puts it just past the sweep.
bool Arc::spans(double angle) const { return isCircle() || along(angle) <= std::fabs(sweep) + 1e-12; }

double Arc::along(double angle) const
{
    // A clockwise arc has its difference negated, so progress counts up from the start either way:
    // with start 0 and sweep -π/2, the angle -π/4 gives π/4.
    double from = std::fmod((angle - start) * (sweep < 0.0 ? -1.0 : 1.0), TURN);
    // fmod keeps the sign of its first argument, so a negative remainder is moved up by a turn to
    // land in the range the header promises.
    if (from < 0.0)
        from += TURN;
    return from;
}

Vec2 startPoint(const Curve& curve)
{
    return std::visit(Overloaded{[](const Point& p) { return p.at; }, [](const Segment& s) { return s.start; },
                                 [](const Arc& a) { return a.startPoint(); }, [](const Ellipse& e) { return e.startPoint(); },
                                 [](const Spline& s) {
                                     const auto c = s.byControlPoints();
                                     // A spline that yields no curve answers with a default Vec2,
                                     // so callers cannot tell this case from the returned point
                                     // alone.
                                     return c ? c->pointAt(c->firstParameter()) : Vec2{};
                                 }},
                      curve);
}

Vec2 endPoint(const Curve& curve)
{
    return std::visit(Overloaded{[](const Point& p) { return p.at; }, [](const Segment& s) { return s.end; },
                                 [](const Arc& a) { return a.endPoint(); }, [](const Ellipse& e) { return e.endPoint(); },
                                 [](const Spline& s) {
                                     const auto c = s.byControlPoints();
                                     return c ? c->pointAt(c->lastParameter()) : Vec2{};
                                 }},
                      curve);
}

Vec2 pointAlong(const Curve& curve, double along)
{
    return std::visit(Overloaded{[](const Point& p) { return p.at; },
                                 [along](const Segment& s) { return s.start + (s.end - s.start) * along; },
                                 [along](const Arc& a) {
                                     // A sweep of more than a turn is cut to exactly one, keeping
                                     // its direction; otherwise `along` = 1 would run past the
                                     // start of the circle instead of returning to it.
                                     const double sweep = a.isCircle() ? std::copysign(TURN, a.sweep) : a.sweep;
                                     return a.pointAt(a.start + sweep * along);
                                 },
                                 [along](const Ellipse& e) {
                                     const double sweep = e.isClosed() ? std::copysign(TURN, e.sweep) : e.sweep;
                                     return e.pointAt(e.start + sweep * along);
                                 },
                                 [along](const Spline& s) {
                                     const auto c = s.byControlPoints();
                                     // With no curve to evaluate, the first fit point stands in,
                                     // then the first control point, then a default Vec2.
                                     if (!c)
                                         return s.fit.empty() ? (s.control.empty() ? Vec2{} : s.control.front()) : s.fit.front();
                                     const double t0 = c->firstParameter(), t1 = c->lastParameter();
                                     return c->pointAt(t0 + (t1 - t0) * std::clamp(along, 0.0, 1.0));
                                 }},
                      curve);
}

Vec2 midPoint(const Curve& curve)
{
    if (const auto* s = std::get_if<Segment>(&curve))
        return midpoint(s->start, s->end);
    if (const auto* a = std::get_if<Arc>(&curve))
        return a->pointAt(a->start + a->sweep / 2.0);
    if (const auto* p = std::get_if<Point>(&curve))
        return p->at;
    // Elliptic arcs and splines: halfway along a fine polyline of them.
    const std::vector<Vec2> points = flatten(curve, flatteningTolerance(curve));
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(points[i - 1], points[i]);
    // Walks the polyline, using up half its length; the step that covers what is left holds the
    // midpoint, which is interpolated within it. Requiring a positive step avoids dividing zero by
    // zero when points coincide.
    double left = total / 2.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double step = distance(points[i - 1], points[i]);
        if (step >= left && step > 0.0)
            return points[i - 1] + (points[i] - points[i - 1]) * (left / step);
        left -= step;
    }
    // Reached when no step qualified, as when all points coincide and the total length is 0.
    return points.empty() ? Vec2{} : points.back();
}

Curve reversed(const Curve& curve)
{
    return std::visit(Overloaded{[](const Point& p) -> Curve { return p; },
                                 [](const Segment& s) -> Curve { return Segment{s.end, s.start}; },
                                 [](const Arc& a) -> Curve { return Arc{a.center, a.radius, a.start + a.sweep, -a.sweep}; },
                                 [](const Ellipse& e) -> Curve { return Ellipse{e.center, e.u, e.v, e.start + e.sweep, -e.sweep}; },
                                 [](const Spline& s) -> Curve {
                                     // The copy carries over the degree and the closed flag.
                                     // Weights must be reversed together with the control points,
                                     // because they are paired by index.
                                     Spline out = s;
                                     std::reverse(out.control.begin(), out.control.end());
                                     std::reverse(out.weights.begin(), out.weights.end());
                                     std::reverse(out.fit.begin(), out.fit.end());
                                     if (!out.knots.empty()) {
                                         // Each knot is mirrored within the knot range and the
                                         // order turned round, so the knots still ascend between
                                         // the same ends: 0 0 0 0 1 3 3 3 3 becomes 0 0 0 0 2 3 3
                                         // 3 3.
                                         const double sum = s.knots.front() + s.knots.back();
                                         for (std::size_t i = 0; i < s.knots.size(); ++i)
                                             out.knots[i] = sum - s.knots[s.knots.size() - 1 - i];
                                     }
                                     return out;
                                 }},
                      curve);
}

std::optional<Arc> arcOfBulge(Vec2 from, Vec2 to, double bulge)
{
    const Vec2 chord = to - from;
    const double chordLength = length(chord);
    // Also keeps the divisions below from a zero chord or a zero sweep.
    if (bulge == 0.0 || !std::isfinite(bulge) || chordLength == 0.0)
        return std::nullopt;
    // For example, from (0, 0) to (2, 0) with bulge 1 the sweep is π, the radius 1 and the centre
    // (1, 0); the arc starts at angle π and passes through (1, -1).
    const double sweep = 4.0 * std::atan(bulge);
    const double radius = chordLength / (2.0 * std::sin(std::fabs(sweep) / 2.0));
    // The centre is on the chord's perpendicular, on the left for a counter-clockwise arc of less
    // than half a turn; the cosine turns the side over for more.
    const Vec2 left = perpendicular(chord) * (1.0 / chordLength);
    const double toCentre = radius * std::cos(std::fabs(sweep) / 2.0) * (bulge > 0.0 ? 1.0 : -1.0);
    const Vec2 center = midpoint(from, to) + left * toCentre;
    return Arc{center, radius, angleOf(from - center), sweep};
}

std::vector<Curve> polylineCurves(const std::vector<Vec2>& vertices, const std::vector<double>& bulges, bool closed)
{
    std::vector<Curve> out;
    const std::size_t n = vertices.size();
    if (n == 1)
        out.push_back(Point{vertices[0]});
    if (n < 2)
        return out;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        // The modulo matters only for a closed polyline, whose last segment wraps round to vertex
        // 0.
        const Vec2 from = vertices[i], to = vertices[(i + 1) % n];
        if (closed && i == n - 1 && from == to)
            break;  // a closed polyline that repeats its first vertex has no closing segment
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        // A zero or non-finite bulge, or two equal vertices, gives a straight segment instead of
        // being skipped, so curve i always starts at vertex i.
        if (const auto arc = arcOfBulge(from, to, bulge))
            out.push_back(*arc);
        else
            out.push_back(Segment{from, to});
    }
    return out;
}

std::optional<Arc> circleThrough(Vec2 a, Vec2 b, Vec2 c)
{
    const Vec2 ab = b - a, ac = c - a;
    // Twice the cross product is the divisor for the centre's offset from `a`. For (0, 0), (2, 0),
    // (0, 2) it is 8 and the offset is (1, 1), giving radius √2.
    const double d = 2.0 * cross(ab, ac);
    const double scale = std::max(dot(ab, ab), dot(ac, ac));
    // Both sides are squared lengths, so the test is independent of the size of the figure.
    // Coinciding points give a cross product of 0 and are refused; the negated comparison refuses
    // NaN too.
    if (!(std::fabs(d) > 1e-12 * scale))
        return std::nullopt;
    const Vec2 offset{(ac.y * dot(ab, ab) - ab.y * dot(ac, ac)) / d, (ab.x * dot(ac, ac) - ac.x * dot(ab, ab)) / d};
    return Arc{a + offset, length(offset), 0.0, TURN};
}

}  // namespace wb::geom
