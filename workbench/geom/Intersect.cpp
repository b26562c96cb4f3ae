#include "workbench/geom/Intersect.h"

#include <algorithm>
#include <optional>

#include "workbench/geom/Distance.h"
#include "workbench/geom/Extents.h"
#include "workbench/geom/Flatten.h"

namespace wb::geom {
namespace {

// Slack in the share along a curve that still counts as on it (its ends meet what they touch).
constexpr double ALONG_SLACK = 1e-9;
// Distances below this share of the curves' size count as none: tangents touch, points coincide.
constexpr double RELATIVE_TOLERANCE = 1e-9;
// Newton's steps settling a point met on the polylines of elliptic arcs and splines.
constexpr int SETTLING_STEPS = 12;

struct Meeting {
    Vec2 at;
    double first;
    double second;
};

bool onCurve(double along, bool extended) { return extended || (along >= -ALONG_SLACK && along <= 1.0 + ALONG_SLACK); }

double clampedAlong(double along, bool extended) { return extended ? along : std::clamp(along, 0.0, 1.0); }

// The angle as a share along a sweep from `start`: past its end above 1, before its start below
// 0, the gap between them split halfway.
double alongSweep(double angle, double start, double sweep)
{
    if (std::fabs(sweep) >= TURN) {
        const double a = Arc{{}, 0.0, start, std::copysign(TURN, sweep)}.along(angle);
        return a / TURN;
    }
    const double a = Arc{{}, 0.0, start, sweep}.along(angle), span = std::fabs(sweep);
    if (a <= span + (TURN - span) / 2.0)
        return a / span;
    return (a - TURN) / span;
}

// The size the tolerances are measured by: the curves', or for tiny curves far out, a share of
// how far out they are (doubles hold no finer there).
double sizeOf(const Curve& a, const Curve& b)
{
    std::optional<Box> box = extentsOf(a);
    grow(box, extentsOf(b));
    if (!box)
        return 1.0;
    const double reach = std::max({std::fabs(box->min.x), std::fabs(box->min.y), std::fabs(box->max.x), std::fabs(box->max.y)});
    const double size = std::max(box->size(), reach * 1e-6);
    return size > 0.0 ? size : 1.0;
}

// A circle, or the circle an arc lies on, with the arc to test points against.
struct Round {
    Vec2 center;
    double radius;
};

Round roundOf(const Arc& a) { return {a.center, a.radius}; }

std::vector<Vec2> lineMeetsCircle(Vec2 from, Vec2 to, Round c, double tolerance)
{
    const Vec2 d = to - from;
    const double len = length(d);
    if (len == 0.0)
        return {};
    const Vec2 dir = d * (1.0 / len);
    const Vec2 foot = from + dir * dot(c.center - from, dir);
    const double h = distance(foot, c.center);
    if (h > c.radius + tolerance)
        return {};
    if (std::fabs(h - c.radius) <= tolerance)
        return {foot};
    const double half = std::sqrt(c.radius * c.radius - h * h);
    return {foot - dir * half, foot + dir * half};
}

std::vector<Vec2> circleMeetsCircle(Round a, Round b, double tolerance)
{
    const double d = distance(a.center, b.center);
    if (d <= tolerance || d > a.radius + b.radius + tolerance || d < std::fabs(a.radius - b.radius) - tolerance)
        return {};
    const Vec2 dir = (b.center - a.center) * (1.0 / d);
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    const double h2 = a.radius * a.radius - along * along;
    const Vec2 foot = a.center + dir * along;
    if (h2 <= 0.0 || std::sqrt(h2) <= tolerance)
        return {foot};
    const double h = std::sqrt(h2);
    return {foot + perpendicular(dir) * h, foot - perpendicular(dir) * h};
}

// Keeps the points that lie on both curves and says where along each they lie.
void keep(const std::vector<Vec2>& points, const Curve& a, const Curve& b, Extended extended, std::vector<Meeting>& out)
{
    for (const Vec2 p : points) {
        const double first = parameterAt(a, p), second = parameterAt(b, p);
        if (onCurve(first, extended.first) && onCurve(second, extended.second))
            out.push_back({p, clampedAlong(first, extended.first), clampedAlong(second, extended.second)});
    }
}

// Two segments, or their lines: one point, or the ends of what collinear ones share.
void segmentsMeet(const Segment& a, const Segment& b, Extended extended, double tolerance, std::vector<Meeting>& out)
{
    const Vec2 r = a.end - a.start, w = b.end - b.start;
    if (length(r) == 0.0 || length(w) == 0.0)
        return;
    const double den = cross(r, w);
    if (std::fabs(den) > RELATIVE_TOLERANCE * length(r) * length(w)) {
        const double s = cross(b.start - a.start, w) / den, t = cross(b.start - a.start, r) / den;
        if (onCurve(s, extended.first) && onCurve(t, extended.second))
            out.push_back({pointAlong(a, s), clampedAlong(s, extended.first), clampedAlong(t, extended.second)});
        return;
    }
    if (std::fabs(cross(r, b.start - a.start)) / length(r) > tolerance || extended.first || extended.second)
        return;
    keep({a.start, a.end, b.start, b.end}, a, b, extended, out);
}

void segmentMeetsArc(const Segment& s, const Arc& a, bool arcFirst, Extended extended, double tolerance,
                     std::vector<Meeting>& out)
{
    const std::vector<Vec2> points = lineMeetsCircle(s.start, s.end, roundOf(a), tolerance);
    if (arcFirst)
        keep(points, a, s, extended, out);
    else
        keep(points, s, a, extended, out);
}

void arcsMeet(const Arc& a, const Arc& b, Extended extended, double tolerance, std::vector<Meeting>& out)
{
    if (distance(a.center, b.center) <= tolerance && std::fabs(a.radius - b.radius) <= tolerance) {
        if (!extended.first && !extended.second)
            keep({a.startPoint(), a.endPoint(), b.startPoint(), b.endPoint()}, a, b, extended, out);
        return;
    }
    keep(circleMeetsCircle(roundOf(a), roundOf(b), tolerance), a, b, extended, out);
}

bool isExact(const Curve& c) { return std::holds_alternative<Segment>(c) || std::holds_alternative<Arc>(c); }

void exactMeet(const Curve& a, const Curve& b, Extended extended, double tolerance, std::vector<Meeting>& out)
{
    const auto* sa = std::get_if<Segment>(&a);
    const auto* sb = std::get_if<Segment>(&b);
    const auto* aa = std::get_if<Arc>(&a);
    const auto* ab = std::get_if<Arc>(&b);
    if (sa && sb)
        segmentsMeet(*sa, *sb, extended, tolerance, out);
    else if (sa && ab)
        segmentMeetsArc(*sa, *ab, false, extended, tolerance, out);
    else if (aa && sb)
        segmentMeetsArc(*sb, *aa, true, extended, tolerance, out);
    else if (aa && ab)
        arcsMeet(*aa, *ab, extended, tolerance, out);
}

// The curve a search goes over: an extended elliptic arc as its whole ellipse.
Curve searched(const Curve& c, bool extended)
{
    if (const auto* e = std::get_if<Ellipse>(&c); e && extended)
        return Ellipse{e->center, e->u, e->v, e->start, std::copysign(TURN, e->sweep)};
    return c;
}

// The pieces a curve is met on: itself when it is met exactly, else the chords of its polyline,
// each with the share along the curve at its ends.
struct Piece {
    Curve curve;
    double from;
    double to;
};

std::vector<Piece> piecesOf(const Curve& c)
{
    if (isExact(c))
        return {{c, 0.0, 1.0}};
    const std::vector<Sample> samples = flattenAlong(c, flatteningTolerance(c));
    std::vector<Piece> out;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].at != samples[i].at)
            out.push_back({Segment{samples[i - 1].at, samples[i].at}, samples[i - 1].along, samples[i].along});
    return out;
}

Vec2 derivativeAlong(const Curve& c, double along)
{
    constexpr double STEP = 1e-6;
    const bool bounded = std::holds_alternative<Spline>(c);
    const double lo = bounded ? std::max(0.0, along - STEP) : along - STEP;
    const double hi = bounded ? std::min(1.0, along + STEP) : along + STEP;
    return (pointAlong(c, hi) - pointAlong(c, lo)) * (1.0 / (hi - lo));
}

// Newton's method on a(s) = b(t) from the point met on the polylines; none when it wanders off.
std::optional<Meeting> settle(const Curve& a, const Curve& b, Meeting start, double tolerance)
{
    Meeting m = start;
    for (int i = 0; i < SETTLING_STEPS; ++i) {
        const Vec2 f = pointAlong(a, m.first) - pointAlong(b, m.second);
        if (length(f) <= tolerance * 1e-3)
            break;
        const Vec2 da = derivativeAlong(a, m.first), db = derivativeAlong(b, m.second);
        const double det = cross(db, da);
        if (std::fabs(det) <= RELATIVE_TOLERANCE * length(da) * length(db))
            return std::nullopt;
        // Solve da·ds − db·dt = −f.
        m.first += cross(db, f) / det * -1.0;
        m.second += cross(da, f) / det * -1.0;
    }
    if (distance(pointAlong(a, m.first), pointAlong(b, m.second)) > tolerance)
        return std::nullopt;
    m.at = midpoint(pointAlong(a, m.first), pointAlong(b, m.second));
    return m;
}

void piecewiseMeet(const Curve& a, const Curve& b, Extended extended, double tolerance, std::vector<Meeting>& out)
{
    const Curve sa = searched(a, extended.first), sb = searched(b, extended.second);
    const std::vector<Piece> pa = piecesOf(sa), pb = piecesOf(sb);
    std::vector<std::optional<Box>> boxes;
    for (const Piece& q : pb)
        boxes.push_back(extentsOf(q.curve));
    const double slack = std::max(flatteningTolerance(sa), flatteningTolerance(sb)) * 4.0;
    for (const Piece& p : pa) {
        std::optional<Box> box = extentsOf(p.curve);
        if (!box)
            continue;
        box->min = box->min - Vec2{slack, slack};
        box->max = box->max + Vec2{slack, slack};
        for (std::size_t j = 0; j < pb.size(); ++j) {
            const Piece& q = pb[j];
            if (!boxes[j] || !box->overlaps(*boxes[j]))
                continue;
            // Exact curves keep their extension; chords of a polyline are met as they are.
            const Extended pieceExtended{isExact(sa) && extended.first, isExact(sb) && extended.second};
            std::vector<Meeting> found;
            exactMeet(p.curve, q.curve, pieceExtended, tolerance, found);
            for (Meeting m : found) {
                const Meeting rough{m.at, p.from + (p.to - p.from) * m.first, q.from + (q.to - q.from) * m.second};
                const std::optional<Meeting> settled = settle(sa, sb, rough, slack);
                Meeting best = settled ? *settled : rough;
                // Where along the curves as given (an extended ellipse's share is counted from its arc).
                if (std::holds_alternative<Ellipse>(a))
                    best.first = parameterAt(a, best.at);
                if (std::holds_alternative<Ellipse>(b))
                    best.second = parameterAt(b, best.at);
                if (onCurve(best.first, extended.first) && onCurve(best.second, extended.second))
                    out.push_back({best.at, clampedAlong(best.first, extended.first), clampedAlong(best.second, extended.second)});
            }
        }
    }
}

// A drawn point meets a curve it lies on.
void pointMeets(const Curve& a, const Curve& b, Extended extended, double tolerance, std::vector<Meeting>& out)
{
    const auto* pa = std::get_if<Point>(&a);
    const Vec2 p = pa ? pa->at : std::get<Point>(b).at;
    const Curve& other = pa ? b : a;
    const bool otherExtended = pa ? extended.second : extended.first;
    const Curve along = searched(other, otherExtended);
    double gap = distanceTo(along, p);
    if (const auto* s = std::get_if<Segment>(&other); s && otherExtended && length(s->end - s->start) > 0.0)
        gap = std::fabs(cross(s->end - s->start, p - s->start)) / length(s->end - s->start);
    if (const auto* c = std::get_if<Arc>(&other); c && otherExtended)
        gap = std::fabs(distance(c->center, p) - c->radius);
    if (gap > tolerance)
        return;
    const double share = std::holds_alternative<Point>(other) ? 0.0 : parameterAt(other, p);
    if (!onCurve(share, otherExtended))
        return;
    const double clamped = clampedAlong(share, otherExtended);
    out.push_back(pa ? Meeting{p, 0.0, clamped} : Meeting{p, clamped, 0.0});
}

}  // namespace

double parameterAt(const Curve& curve, Vec2 p)
{
    if (const auto* s = std::get_if<Segment>(&curve)) {
        const Vec2 d = s->end - s->start;
        const double len2 = dot(d, d);
        return len2 > 0.0 ? dot(p - s->start, d) / len2 : 0.0;
    }
    if (const auto* a = std::get_if<Arc>(&curve))
        return p == a->center ? 0.0 : alongSweep(angleOf(p - a->center), a->start, a->sweep);
    if (const auto* e = std::get_if<Ellipse>(&curve)) {
        const double det = cross(e->u, e->v);
        if (det == 0.0)
            return 0.0;
        const Vec2 d = p - e->center;
        return alongSweep(std::atan2(cross(e->u, d) / det, cross(d, e->v) / det), e->start, e->sweep);
    }
    if (const auto* s = std::get_if<Spline>(&curve)) {
        const std::optional<Spline> c = s->byControlPoints();
        if (!c)
            return 0.0;
        return (closestParameter(*c, p) - c->firstParameter()) / (c->lastParameter() - c->firstParameter());
    }
    return 0.0;
}

std::vector<Crossing> intersections(const Curve& a, const Curve& b, Extended extended)
{
    extended.first = extended.first && !std::holds_alternative<Spline>(a);
    extended.second = extended.second && !std::holds_alternative<Spline>(b);
    const double tolerance = sizeOf(a, b) * RELATIVE_TOLERANCE * 10.0;
    std::vector<Meeting> found;
    if (std::holds_alternative<Point>(a) || std::holds_alternative<Point>(b)) {
        if (!(std::holds_alternative<Point>(a) && std::holds_alternative<Point>(b)))
            pointMeets(a, b, extended, tolerance, found);
        else if (distance(std::get<Point>(a).at, std::get<Point>(b).at) <= tolerance)
            found.push_back({std::get<Point>(a).at, 0.0, 0.0});
    } else if (isExact(a) && isExact(b)) {
        exactMeet(a, b, extended, tolerance, found);
    } else {
        piecewiseMeet(a, b, extended, tolerance, found);
    }
    std::sort(found.begin(), found.end(), [](const Meeting& x, const Meeting& y) { return x.first < y.first; });
    // The same point met twice (at the common end of two chords, a touch found on both sides).
    const double merge = isExact(a) && isExact(b) ? tolerance
                                                  : std::max({tolerance, flatteningTolerance(a), flatteningTolerance(b)});
    std::vector<Crossing> out;
    for (const Meeting& m : found) {
        const bool seen = std::any_of(out.begin(), out.end(), [&](const Crossing& c) { return distance(c.at, m.at) <= merge; });
        if (!seen)
            out.push_back({m.at, m.first, m.second});
    }
    return out;
}

}  // namespace wb::geom
