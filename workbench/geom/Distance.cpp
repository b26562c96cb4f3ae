/*
 * Finds the nearest point of a curve, directly for points, segments and arcs and by search for
 * elliptic arcs and splines. The searches first sample the whole curve to choose a starting place,
 * then refine only around the best sample, so the sampling must be dense enough to find the right
 * neighbourhood. `distanceTo` measures to whatever `closestPoint` returns, except for a spline
 * without any points.
 */
#include "workbench/geom/Distance.h"

#include <algorithm>
#include <limits>


namespace wb::geom {
namespace {

// Samples to start the search on an elliptic arc; Newton's steps then settle the parameter.
constexpr int ELLIPSE_SAMPLES = 64;
constexpr int NEWTON_STEPS = 8;
constexpr int SPLINE_SAMPLES_PER_SPAN = 16;
constexpr int NARROWING_STEPS = 60;

Vec2 closestOnArc(const Arc& arc, Vec2 p)
{
    const Vec2 d = p - arc.center;
    if (length(d) > 0.0 && arc.spans(angleOf(d)))
        return arc.pointAt(angleOf(d));
    // From the centre every point of the arc is equally far and there is no direction to follow,
    // so the start is used.
    if (length(d) == 0.0)
        return arc.startPoint();
    const Vec2 s = arc.startPoint(), e = arc.endPoint();
    return distance(p, s) <= distance(p, e) ? s : e;
}

Vec2 closestOnEllipse(const Ellipse& e, Vec2 p)
{
    // Both ends are sampled, so an open arc's end points are candidates as well.
    const double sweep = e.isClosed() ? TURN : e.sweep;
    double bestT = e.start, best = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= ELLIPSE_SAMPLES; ++i) {
        const double t = e.start + sweep * i / ELLIPSE_SAMPLES;
        if (const double d = distance(e.pointAt(t), p); d < best) {
            best = d;
            bestT = t;
        }
    }
    // Newton on f(t) = (P(t) − p)·P'(t), kept within the arc.
    const double lo = std::min(e.start, e.start + sweep), hi = std::max(e.start, e.start + sweep);
    for (int i = 0; i < NEWTON_STEPS; ++i) {
        const Vec2 r = e.pointAt(bestT) - p, d1 = e.tangentAt(bestT), d2 = e.center - e.pointAt(bestT);
        // `d2` is the second derivative, which for this form is the centre minus the point; `df`
        // is therefore the exact derivative of f.
        const double f = dot(r, d1), df = dot(d1, d1) + dot(r, d2);
        if (df == 0.0)
            break;
        // On a closed ellipse the parameter may leave its range, as it only goes round again; on
        // an open arc it must stop at the ends.
        const double next = e.isClosed() ? bestT - f / df : std::clamp(bestT - f / df, lo, hi);
        // Newton can also head for a farthest point, so a step that increases the distance is
        // refused and ends the search.
        if (distance(e.pointAt(next), p) > distance(e.pointAt(bestT), p))
            break;
        bestT = next;
    }
    return e.pointAt(bestT);
}

}  // namespace

// Samples along each knot span, then a narrowing search around the best of them.
double closestParameter(const Spline& s, Vec2 p)
{
    std::vector<double> samples;
    for (std::size_t i = static_cast<std::size_t>(s.degree); i < s.control.size(); ++i) {
        // Reads knots up to index control.size(), so the knot vector must be longer than the
        // control points. Repeated knots make empty spans, which are skipped.
        const double t0 = s.knots[i], t1 = s.knots[i + 1];
        if (t1 <= t0)
            continue;
        for (int k = 0; k < SPLINE_SAMPLES_PER_SPAN; ++k)
            samples.push_back(t0 + (t1 - t0) * k / SPLINE_SAMPLES_PER_SPAN);
    }
    samples.push_back(s.lastParameter());
    std::size_t best = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (distance(s.pointAt(samples[i]), p) < distance(s.pointAt(samples[best]), p))
            best = i;
    // The bracket reaches to the samples on either side of the best one, or stops at the curve's
    // end.
    double lo = samples[best > 0 ? best - 1 : 0], hi = samples[std::min(best + 1, samples.size() - 1)];
    // Each step drops a third of the bracket, so 60 steps shrink it to about 3e-11 of its width.
    // This relies on the distance having a single minimum inside it.
    for (int i = 0; i < NARROWING_STEPS; ++i) {
        const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
        if (distance(s.pointAt(m1), p) <= distance(s.pointAt(m2), p))
            hi = m2;
        else
            lo = m1;
    }
    return (lo + hi) / 2.0;
}

Vec2 closestPointOnSegment(Vec2 p, Vec2 start, Vec2 end)
{
    const Vec2 d = end - start;
    const double len2 = dot(d, d);
    // The clamp keeps the foot of the perpendicular within the segment; a segment of no length
    // gives its start.
    const double t = len2 > 0.0 ? std::clamp(dot(p - start, d) / len2, 0.0, 1.0) : 0.0;
    return start + d * t;
}

Vec2 closestPoint(const Curve& curve, Vec2 p)
{
    if (const auto* point = std::get_if<Point>(&curve))
        return point->at;
    if (const auto* s = std::get_if<Segment>(&curve))
        return closestPointOnSegment(p, s->start, s->end);
    if (const auto* a = std::get_if<Arc>(&curve))
        return closestOnArc(*a, p);
    if (const auto* e = std::get_if<Ellipse>(&curve))
        return closestOnEllipse(*e, p);
    const Spline& spline = std::get<Spline>(curve);
    const std::optional<Spline> s = spline.byControlPoints();
    if (!s)
        return spline.fit.empty() ? (spline.control.empty() ? p : spline.control.front()) : spline.fit.front();
    return s->pointAt(closestParameter(*s, p));
}

double distanceTo(const Curve& curve, Vec2 p)
{
    // For a spline with no points `closestPoint` returns `p` itself, which would read as a
    // distance of 0 and a perfect hit; infinity makes it lose every comparison.
    if (const auto* s = std::get_if<Spline>(&curve); s && !s->byControlPoints() && s->fit.empty() && s->control.empty())
        return std::numeric_limits<double>::infinity();
    return distance(p, closestPoint(curve, p));
}

}  // namespace wb::geom
