/*
 * Finds the points on a curve that the cursor can snap to. snapPointsOf appends the fixed ones of
 * the wanted kinds, such as ends and centres, to the caller's list without clearing it.
 * perpendicularFeet depends on a second point: segments and arcs are solved directly, and other
 * curves go through a numeric search that brackets each foot between flattened samples and then
 * narrows it down.
 */
#include "workbench/geom/Snap.h"

#include <algorithm>

#include "workbench/geom/Flatten.h"
#include "workbench/geom/Intersect.h"

namespace wb::geom {
namespace {

// Sixty halvings shrink a bracket of width 1 to about 1e-18, finer than a double can tell apart
// near 1.
constexpr int BISECTION_STEPS = 60;

bool wanted(const std::vector<SnapKind>& kinds, SnapKind kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool isClosed(const Curve& curve)
{
    if (const auto* a = std::get_if<Arc>(&curve))
        return a->isCircle();
    if (const auto* e = std::get_if<Ellipse>(&curve))
        return e->isClosed();
    // A spline also counts as closed when its ends coincide exactly, and then offers no end or
    // middle snaps.
    if (const auto* s = std::get_if<Spline>(&curve))
        return s->closed || startPoint(curve) == endPoint(curve);
    return false;
}

// The slack keeps points that rounding has pushed just past an end.
bool onSweep(double along) { return along >= -1e-12 && along <= 1.0 + 1e-12; }

// The ends of an ellipse's axes: where its distance from the centre is greatest or least.
std::vector<Vec2> axisEnds(const Ellipse& e)
{
    // The distance from the centre is stationary at angles a quarter turn apart, so this one
    // solution gives all four. The atan2 form also copes with equal lengths, where a plain
    // quotient would divide by zero.
    const double t0 = 0.5 * std::atan2(2.0 * dot(e.u, e.v), dot(e.u, e.u) - dot(e.v, e.v));
    std::vector<Vec2> out;
    for (int k = 0; k < 4; ++k) {
        const Vec2 p = e.pointAt(t0 + k * TURN / 4.0);
        if (e.isClosed() || onSweep(parameterAt(e, p)))
            out.push_back(p);
    }
    return out;
}

// Where (P(t) − from)·P'(t) changes sign along a polyline of the curve, settled by bisection.
std::vector<Vec2> stationaryPoints(const Curve& curve, Vec2 from)
{
    // Only the sign of f is used, so the tangent is a plain difference and needs no scaling. Near
    // 0 and 1 the step is cut off at the end and the difference becomes one-sided.
    const auto f = [&](double t) {
        constexpr double STEP = 1e-6;
        const double lo = std::max(0.0, t - STEP), hi = std::min(1.0, t + STEP);
        const Vec2 tangent = pointAlong(curve, hi) - pointAlong(curve, lo);
        return dot(pointAlong(curve, t) - from, tangent);
    };
    const std::vector<Sample> samples = flattenAlong(curve, flatteningTolerance(curve));
    std::vector<Vec2> out;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        double lo = samples[i - 1].along, hi = samples[i].along;
        double flo = f(lo);
        const double fhi = f(hi);
        // A sample that is itself a foot is taken as it stands, because the sign test below treats
        // 0 as positive.
        if (flo == 0.0) {
            out.push_back(pointAlong(curve, lo));
            continue;
        }
        if ((flo < 0.0) == (fhi < 0.0))
            continue;
        for (int k = 0; k < BISECTION_STEPS; ++k) {
            const double mid = (lo + hi) / 2.0, fm = f(mid);
            // The half that keeps the change of sign is the one kept: lo always has the sign it
            // started with, so the foot stays between lo and hi.
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
            }
        }
        out.push_back(pointAlong(curve, (lo + hi) / 2.0));
    }
    return out;
}

}  // namespace

void snapPointsOf(const Curve& curve, const std::vector<SnapKind>& kinds, std::vector<SnapPoint>& out)
{
    if (const auto* p = std::get_if<Point>(&curve)) {
        if (wanted(kinds, SnapKind::Node))
            out.push_back({p->at, SnapKind::Node});
        return;
    }
    // A closed curve has no ends, and no middle that stands out, so both kinds are left out for
    // it.
    const bool closed = isClosed(curve);
    if (wanted(kinds, SnapKind::End) && !closed) {
        out.push_back({startPoint(curve), SnapKind::End});
        out.push_back({endPoint(curve), SnapKind::End});
    }
    if (wanted(kinds, SnapKind::Middle) && !closed)
        out.push_back({midPoint(curve), SnapKind::Middle});
    if (const auto* a = std::get_if<Arc>(&curve)) {
        if (wanted(kinds, SnapKind::Center))
            out.push_back({a->center, SnapKind::Center});
        if (wanted(kinds, SnapKind::Quadrant))
            for (int k = 0; k < 4; ++k)
                if (const double angle = k * TURN / 4.0; a->spans(angle))
                    out.push_back({a->pointAt(angle), SnapKind::Quadrant});
    }
    if (const auto* e = std::get_if<Ellipse>(&curve)) {
        if (wanted(kinds, SnapKind::Center))
            out.push_back({e->center, SnapKind::Center});
        if (wanted(kinds, SnapKind::Quadrant))
            for (const Vec2 p : axisEnds(*e))
                out.push_back({p, SnapKind::Quadrant});
    }
}

std::vector<Vec2> perpendicularFeet(const Curve& curve, Vec2 from)
{
    if (std::holds_alternative<Point>(curve))
        return {};
    if (const auto* s = std::get_if<Segment>(&curve)) {
        const double along = parameterAt(*s, from);
        // A segment of no length has no direction to be square to, and a foot past either end is
        // not on the segment.
        if (s->start == s->end || !onSweep(along))
            return {};
        return {pointAlong(*s, along)};
    }
    if (const auto* a = std::get_if<Arc>(&curve)) {
        // From the centre every point of the arc is square, so no single foot can be named.
        if (from == a->center)
            return {};
        // Square to a circle is along its radius: the point towards `from` and the one opposite.
        const double angle = angleOf(from - a->center);
        std::vector<Vec2> out;
        // For radius 5 about the origin and a point at (10, 0), the feet are (5, 0) and (-5, 0),
        // each kept only if the arc reaches it.
        for (const double t : {angle, angle + TURN / 2.0})
            if (a->spans(t))
                out.push_back(a->pointAt(t));
        return out;
    }
    return stationaryPoints(curve, from);
}

}  // namespace wb::geom
