/*
 * Moves curves sideways by a signed distance, positive being to the left of travel. A polyline is
 * handled in three passes: each segment is offset on its own, then each corner trims or extends
 * its two neighbours to a shared point or gets an arc, and then the vertices are written. The
 * writing has to wait because a segment's start and end are settled at two different corners.
 */
#include "workbench/geom/Offset.h"

#include <cmath>
#include <limits>
#include <vector>

#include "workbench/geom/Distance.h"
#include "workbench/geom/Intersect.h"

namespace wb::geom {

std::optional<Curve> offsetCurve(const Curve& curve, double distance)
{
    if (const auto* s = std::get_if<Segment>(&curve)) {
        const Vec2 d = s->end - s->start;
        const double len = length(d);
        if (len == 0.0)
            return std::nullopt;
        const Vec2 by = perpendicular(d) * (distance / len);
        return Segment{s->start + by, s->end + by};
    }
    if (const auto* a = std::get_if<Arc>(&curve)) {
        // The centre lies to the left of a counter-clockwise arc.
        const double radius = a->sweep > 0.0 ? a->radius - distance : a->radius + distance;
        // A counter-clockwise arc of radius 5 moved by 2 shrinks to 3, a clockwise one grows to 7.
        // Moved by 5, the first would shrink to 0 and gives none.
        if (!(radius > 0.0))
            return std::nullopt;
        return Arc{a->center, radius, a->start, a->sweep};
    }
    return std::nullopt;
}

double sideOf(const Curve& curve, Vec2 p)
{
    double side = 0.0;
    if (const auto* s = std::get_if<Segment>(&curve))
        side = cross(s->end - s->start, p - s->start);
    else if (const auto* a = std::get_if<Arc>(&curve))
        side = (a->radius - distance(a->center, p)) * (a->sweep > 0.0 ? 1.0 : -1.0);
    return side > 0.0 ? 1.0 : side < 0.0 ? -1.0 : 0.0;
}

namespace {

// Where two offset neighbours meet nearest to the corner they shared, on their lines or circles.
std::optional<Vec2> joint(const Curve& before, const Curve& after, Vec2 corner)
{
    const Vec2 end = endPoint(before), start = startPoint(after);
    // Neighbours that ran on in a straight line still touch here, and their extended lines would
    // overlap instead of crossing at one point, so the touching end is taken before any
    // intersection is asked for.
    if (distance(end, start) <= 1e-9 * (1.0 + length(end)))
        return end;
    std::optional<Vec2> best;
    double nearest = std::numeric_limits<double>::infinity();
    for (const Crossing& c : intersections(before, after, Extended{true, true}))
        if (const double d = distance(c.at, corner); d < nearest) {
            nearest = d;
            best = c.at;
        }
    return best;
}

}  // namespace

std::optional<Polyline> offsetPolyline(const Polyline& polyline, double distance)
{
    const std::size_t count = polyline.segmentCount();
    if (count == 0)
        return std::nullopt;
    std::vector<Curve> moved;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<Curve> offset = offsetCurve(polyline.segment(i), distance);
        if (!offset)
            return std::nullopt;
        moved.push_back(*offset);
    }
    // The place each offset segment starts and ends at along itself, and the corner arcs put in
    // where neighbours do not meet.
    std::vector<double> starts(count, 0.0), ends(count, 1.0);
    std::vector<std::optional<Arc>> cornerAfter(count);
    const std::size_t joints = polyline.closed ? count : count - 1;
    // Joint j settles the end of segment i and the start of its successor k. On an open polyline
    // no joint reaches the first start or the last end, which stay 0 and 1.
    for (std::size_t j = 0; j < joints; ++j) {
        const std::size_t i = j, k = (j + 1) % count;
        const Vec2 corner = polyline.vertices[k];
        if (const std::optional<Vec2> at = joint(moved[i], moved[k], corner)) {
            ends[i] = parameterAt(moved[i], *at);
            starts[k] = parameterAt(moved[k], *at);
            continue;
        }
        const Vec2 from = endPoint(moved[i]), to = startPoint(moved[k]);
        const double a0 = angleOf(from - corner), a1 = angleOf(to - corner);
        // The remainder picks the shorter way round: from 170 to -170 degrees the difference is
        // -340, which becomes a sweep of 20.
        cornerAfter[i] = Arc{corner, std::fabs(distance), a0, std::remainder(a1 - a0, TURN)};
    }
    // Each piece from its start, then the corner arc after it; an open polyline ends where its
    // last piece does.
    Polyline out;
    out.closed = polyline.closed;
    const auto add = [&out](Vec2 at, double bulge) {
        out.vertices.push_back(at);
        out.bulges.push_back(bulge);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Curve part = piece(moved[i], starts[i], ends[i]);
        const auto* arc = std::get_if<Arc>(&part);
        add(startPoint(part), arc ? bulgeOf(*arc) : 0.0);
        // A vertex carries the bulge of the segment that leaves it, so the corner arc goes on this
        // piece's end point and runs to the start of the next piece.
        if (cornerAfter[i])
            add(endPoint(part), bulgeOf(*cornerAfter[i]));
        if (i + 1 == count && !polyline.closed)
            add(endPoint(part), 0.0);
    }
    return out;
}

}  // namespace wb::geom
