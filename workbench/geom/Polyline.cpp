/*
 * Takes polylines apart into segments and arcs and builds new ones from parts of them. A place is
 * a segment index plus a share along that segment, so cutting walks from one whole number to the
 * next, and addPiece strings the parts together again.
 */
#include "workbench/geom/Polyline.h"

#include <cmath>
#include <limits>

#include "workbench/geom/Distance.h"
#include "workbench/geom/Intersect.h"

namespace wb::geom {

std::size_t Polyline::segmentCount() const
{
    if (vertices.size() < 2)
        return 0;
    return closed ? vertices.size() : vertices.size() - 1;
}

Curve Polyline::segment(std::size_t i) const
{
    const Vec2 from = vertices[i], to = vertices[(i + 1) % vertices.size()];
    // A missing bulge counts as 0, and where no arc comes of the bulge the segment is straight.
    if (const std::optional<Arc> arc = arcOfBulge(from, to, i < bulges.size() ? bulges[i] : 0.0))
        return *arc;
    return Segment{from, to};
}

// A half circle has a sweep of 180 degrees, so its bulge is tan 45, which is 1.
double bulgeOf(const Arc& arc) { return std::tan(arc.sweep / 4.0); }

Curve piece(const Curve& curve, double from, double to)
{
    if (const auto* arc = std::get_if<Arc>(&curve)) {
        // A circle is measured over one full turn in its own direction, so 0.25 to 0.75 is half of
        // it.
        const double sweep = arc->isCircle() ? std::copysign(TURN, arc->sweep) : arc->sweep;
        return Arc{arc->center, arc->radius, arc->start + sweep * from, sweep * (to - from)};
    }
    return Segment{pointAlong(curve, from), pointAlong(curve, to)};
}

namespace {

void addPiece(Polyline& out, const Curve& part)
{
    const Vec2 start = startPoint(part);
    if (out.vertices.empty() || out.vertices.back() != start) {
        out.vertices.push_back(start);
        out.bulges.push_back(0.0);
    }
    if (const auto* arc = std::get_if<Arc>(&part))
        out.bulges.back() = bulgeOf(*arc);
    out.vertices.push_back(endPoint(part));
    // This 0 holds until the next piece, if it starts exactly here, puts its own bulge in.
    out.bulges.push_back(0.0);
}

}  // namespace

Polyline piece(const Polyline& polyline, double from, double to)
{
    const double count = static_cast<double>(polyline.segmentCount());
    // With 4 segments, 3.5 to 0.5 becomes 3.5 to 4.5, cut as 3.5 to 4 and 4 to 4.5, the latter on
    // segment 0. Equal places give a full lap.
    if (polyline.closed && to <= from)
        to += count;
    Polyline out;
    for (double at = from; at < to - 1e-12;) {
        // The small nudge makes a place just short of a whole number count as the next segment, so
        // no sliver is cut.
        const double segmentStart = std::floor(at + 1e-12);
        const double end = std::min(to, segmentStart + 1.0);
        const auto index = static_cast<std::size_t>(std::fmod(segmentStart, count));
        const Curve whole = polyline.segment(index);
        addPiece(out, piece(whole, at - segmentStart, end - segmentStart));
        at = end;
    }
    return out;
}

double placeNearest(const Polyline& polyline, Vec2 p)
{
    double best = std::numeric_limits<double>::infinity(), place = 0.0;
    for (std::size_t i = 0; i < polyline.segmentCount(); ++i) {
        const Curve segment = polyline.segment(i);
        const double d = distanceTo(segment, p);
        // On equal distances the earlier segment wins; without segments the place is 0.
        if (d < best) {
            best = d;
            place = static_cast<double>(i) + parameterAt(segment, closestPoint(segment, p));
        }
    }
    return place;
}

}  // namespace wb::geom
