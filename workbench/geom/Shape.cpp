/*
 * Answers picking and window selection for shapes made of curves. Distances and extents are
 * gathered curve by curve, while a filled shape is also flattened into one polygon so that its
 * inside can be tested. Window tests go from cheap to costly: extents first, then the flattened
 * curves against the box, then the filled area.
 */
#include "workbench/geom/Shape.h"

#include <algorithm>
#include <limits>

#include "workbench/geom/Distance.h"
#include "workbench/geom/Extents.h"
#include "workbench/geom/Flatten.h"
#include "workbench/geom/Transform.h"

namespace wb::geom {
namespace {

// The boundary of a filled shape as one polygon, from its curves in order.
std::vector<Vec2> boundary(const Shape& shape)
{
    // The curves must follow one another round the outline. The point where two join comes twice
    // and is kept once; a repeat of the first point at the very end does no harm, as an edge of no
    // length is never counted by insidePolygon.
    std::vector<Vec2> polygon;
    for (const Curve& curve : shape.curves)
        for (const Vec2& p : flatten(curve, flatteningTolerance(curve)))
            if (polygon.empty() || polygon.back() != p)
                polygon.push_back(p);
    return polygon;
}

// Liang–Barsky: does the segment pass through the box?
bool segmentMeetsBox(Vec2 s, Vec2 e, const Box& box)
{
    double t0 = 0.0, t1 = 1.0;
    const Vec2 d = e - s;
    // For each side, p is the movement towards it and q the room left before it. With x from 0 to
    // 10, a segment from x -5 to 15 enters at -5 / -20 = 0.25 and leaves at 15 / 20 = 0.75.
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {s.x - box.min.x, box.max.x - s.x, s.y - box.min.y, box.max.y - s.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, the segment never crosses it, so being outside settles the
        // matter; this also avoids dividing by zero.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool curveMeetsBox(const Curve& curve, const Box& window)
{
    const std::optional<Box> box = extentsOf(curve);
    if (!box || !box->overlaps(window))
        return false;
    // A window edge cuts a curve by less than a thousandth of the window's size.
    const double tolerance = std::min(window.size() > 0.0 ? window.size() * 1e-3 : 1e-9, flatteningTolerance(curve) * 10.0);
    const std::vector<Vec2> points = flatten(curve, tolerance);
    // A lone point makes no segment for the loop below to test.
    if (points.size() == 1)
        return window.contains(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i)
        if (segmentMeetsBox(points[i - 1], points[i], window))
            return true;
    return false;
}

}  // namespace

Shape outline(const std::vector<Vec2>& corners, bool filled)
{
    Shape shape{{}, filled};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        // A corner equal to the next adds no edge. If that leaves none at all, a single point
        // stands in below, so the shape still has a place and a distance.
        if (corners.size() > 1 && corners[i] != next)
            shape.curves.push_back(Segment{corners[i], next});
    }
    if (shape.curves.empty() && !corners.empty())
        shape.curves.push_back(Point{corners[0]});
    return shape;
}

bool insidePolygon(const std::vector<Vec2>& polygon, Vec2 p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Counts the edges crossed by a ray running right from p; an odd count means inside.
        // Comparing with > on both ends counts a shared vertex once and skips level edges, so the
        // division never meets zero. In a square from 0 to 10, (5, 5) crosses only the edge at x =
        // 10.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

double distanceTo(const Shape& shape, Vec2 p)
{
    if (shape.filled) {
        const std::vector<Vec2> polygon = boundary(shape);
        if (polygon.size() > 2 && insidePolygon(polygon, p))
            return 0.0;
    }
    double best = std::numeric_limits<double>::infinity();
    for (const Curve& curve : shape.curves)
        best = std::min(best, distanceTo(curve, p));
    return best;
}

std::optional<Box> extentsOf(const Shape& shape)
{
    std::optional<Box> box;
    for (const Curve& curve : shape.curves)
        grow(box, extentsOf(curve));
    return box;
}

Shape transformed(const Shape& shape, const Affine2& map)
{
    Shape out{{}, shape.filled};
    out.curves.reserve(shape.curves.size());
    for (const Curve& curve : shape.curves)
        out.curves.push_back(transformed(curve, map));
    return out;
}

bool liesInside(const Shape& shape, const Box& window)
{
    const std::optional<Box> box = extentsOf(shape);
    return box && window.contains(*box);
}

bool touches(const Shape& shape, const Box& window)
{
    if (liesInside(shape, window))
        return true;
    if (std::any_of(shape.curves.begin(), shape.curves.end(), [&](const Curve& c) { return curveMeetsBox(c, window); }))
        return true;
    // A window wholly inside a filled area touches it.
    if (!shape.filled)
        return false;
    const std::vector<Vec2> polygon = boundary(shape);
    // No curve meets the window by now, so it lies wholly inside or wholly outside the area and
    // one corner speaks for all of it.
    return polygon.size() > 2 && insidePolygon(polygon, window.min);
}

}  // namespace wb::geom
