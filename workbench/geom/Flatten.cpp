/*
 * Turns a curve into points on it, each with its share of the way along. Points and segments pass
 * as they are, arcs and elliptic arcs go in even angle steps, and the knot spans of a spline are
 * halved until their chords fit the tolerance. For splines this code and the extents call each
 * other: a spline's box is measured by flattening it, with a tolerance above zero, and that keeps
 * the two from recursing without end.
 */
#include "workbench/geom/Flatten.h"

#include <algorithm>

#include "workbench/geom/Extents.h"

namespace wb::geom {
namespace {

// No curve needs more points than this to look smooth; it bounds the work for absurd inputs.
constexpr int MAX_STEPS = 4096;
// Halving this often allows up to 2^14 = 16384 chords for one knot span.
constexpr int MAX_SPLIT_DEPTH = 14;

// Steps for a turn of `sweep` on a circle of `radius` so that each chord's sagitta stays within
// the tolerance.
int circularSteps(double radius, double sweep, double tolerance)
{
    // The negated test also takes in a NaN radius. A tolerance above twice the radius would put
    // the arccosine below out of its range.
    if (!(radius > tolerance))
        return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (TURN / 8.0))));
    // A chord's sagitta is r(1 − cos(step / 2)), solved here for the step: radius 100 and
    // tolerance 0.01 give about 0.0283, so a full turn takes 223 steps.
    const double step = 2.0 * std::acos(1.0 - tolerance / radius);
    const double steps = std::ceil(std::fabs(sweep) / step);
    // A tolerance lost in rounding makes the step 0 and the quotient infinite or NaN, which must
    // not reach the cast.
    return std::clamp(static_cast<int>(std::isfinite(steps) ? steps : MAX_STEPS), 1, MAX_STEPS);
}

// The spline's parameter as a share of its range.
double shareOf(const Spline& s, double t) { return (t - s.firstParameter()) / (s.lastParameter() - s.firstParameter()); }

void refine(const Spline& s, double t0, Vec2 p0, double t1, Vec2 p1, double tolerance, int depth, std::vector<Sample>& out)
{
    const double tm = (t0 + t1) / 2.0;
    const Vec2 pm = s.pointAt(tm);
    // The quarter points catch an S-shaped piece, which can cross its chord right at the middle.
    const Vec2 q1 = s.pointAt(t0 + (t1 - t0) / 4.0), q3 = s.pointAt(t0 + 3.0 * (t1 - t0) / 4.0);
    const auto off = [&](Vec2 q) {
        const Vec2 d = p1 - p0;
        const double len = length(d);
        return len > 0.0 ? std::fabs(cross(d, q - p0)) / len : distance(q, p0);
    };
    if (depth < MAX_SPLIT_DEPTH && std::max({off(pm), off(q1), off(q3)}) > tolerance) {
        refine(s, t0, p0, tm, pm, tolerance, depth + 1, out);
        refine(s, tm, pm, t1, p1, tolerance, depth + 1, out);
        return;
    }
    // Just the end is added: the start came with the piece before, or with the first sample in
    // flattenSpline.
    out.push_back({shareOf(s, t1), p1});
}

// Points in even steps of the share along, for a spline with nothing to make a curve of.
std::vector<Sample> evenly(const std::vector<Vec2>& points)
{
    std::vector<Sample> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        out.push_back({points.size() > 1 ? static_cast<double>(i) / static_cast<double>(points.size() - 1) : 0.0, points[i]});
    return out;
}

std::vector<Sample> flattenSpline(const Spline& spline, double tolerance)
{
    const std::optional<Spline> s = spline.byControlPoints();
    if (!s)
        return evenly(spline.fit.empty() ? spline.control : spline.fit);
    // Each knot span is a polynomial piece: refined on its own so no bend between knots is missed.
    std::vector<double> breaks;
    // Repeated knots enclose no piece and are skipped: degree 3 with four control points and knots
    // 0 0 0 0 1 1 1 1 leaves the breaks 0 and 1.
    for (std::size_t i = static_cast<std::size_t>(s->degree); i <= s->control.size(); ++i)
        if (breaks.empty() || s->knots[i] > breaks.back())
            breaks.push_back(s->knots[i]);
    std::vector<Sample> out{{0.0, s->pointAt(breaks.front())}};
    for (std::size_t i = 1; i < breaks.size(); ++i)
        refine(*s, breaks[i - 1], s->pointAt(breaks[i - 1]), breaks[i], s->pointAt(breaks[i]), tolerance, 0, out);
    return out;
}

}  // namespace

double flatteningTolerance(const Curve& curve)
{
    const std::optional<Box> box = extentsOf(curve);
    const double size = box ? box->size() : 0.0;
    return size > 0.0 ? size * 1e-4 : 1e-9;
}

std::vector<Vec2> flatten(const Curve& curve, double tolerance)
{
    std::vector<Vec2> out;
    for (const Sample& sample : flattenAlong(curve, tolerance))
        out.push_back(sample.at);
    return out;
}

std::vector<Sample> flattenAlong(const Curve& curve, double tolerance)
{
    if (!(tolerance > 0.0)) {
        const std::optional<Box> box = extentsOf(curve);
        tolerance = box && box->size() > 0.0 ? box->size() * 1e-3 : 1e-9;
    }
    if (const auto* p = std::get_if<Point>(&curve))
        return {{0.0, p->at}};
    if (const auto* s = std::get_if<Segment>(&curve))
        return {{0.0, s->start}, {1.0, s->end}};
    if (const auto* a = std::get_if<Arc>(&curve)) {
        const double sweep = a->isCircle() ? std::copysign(TURN, a->sweep) : a->sweep;
        // A tolerance close to the radius would leave a circle about three chords, hence the least
        // of eight.
        const int steps = std::max(a->isCircle() ? 8 : 1, circularSteps(a->radius, sweep, tolerance));
        std::vector<Sample> out;
        out.reserve(static_cast<std::size_t>(steps) + 1);
        for (int i = 0; i <= steps; ++i)
            out.push_back({static_cast<double>(i) / steps, a->pointAt(a->start + sweep * i / steps)});
        return out;
    }
    if (const auto* e = std::get_if<Ellipse>(&curve)) {
        const double sweep = e->isClosed() ? std::copysign(TURN, e->sweep) : e->sweep;
        const int steps =
            std::max(e->isClosed() ? 8 : 1, circularSteps(std::max(length(e->u), length(e->v)), sweep, tolerance));
        std::vector<Sample> out;
        out.reserve(static_cast<std::size_t>(steps) + 1);
        for (int i = 0; i <= steps; ++i)
            out.push_back({static_cast<double>(i) / steps, e->pointAt(e->start + sweep * i / steps)});
        return out;
    }
    return flattenSpline(std::get<Spline>(curve), tolerance);
}

}  // namespace wb::geom
