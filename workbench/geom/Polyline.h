// A polyline as the editing commands take it apart and put it together: vertices with the bulge
// of the segment that leaves each, open or closed. Segment i runs from vertex i to vertex i + 1
// (the last of a closed one back to vertex 0); a place along the polyline is i + the share
// along segment i, as `pointAlong` measures it.
#pragma once
#include <optional>
#include <vector>

#include "workbench/geom/Curve.h"

namespace wb::geom {

struct Polyline {
    std::vector<Vec2> vertices;
    std::vector<double> bulges;  // one for each vertex
    bool closed = false;

    std::size_t segmentCount() const;
    // A segment or an arc; a segment of no length stays a segment.
    Curve segment(std::size_t i) const;
};

// The bulge of an arc from its start to its end: the tangent of a quarter of its sweep.
double bulgeOf(const Arc& arc);

// The part of a segment or an arc between two places along it (`pointAlong`; beyond 0 and 1 it
// goes on along its line or circle), run from `from` to `to`.
Curve piece(const Curve& curve, double from, double to);

// The part of the polyline from one place along it to another, as an open polyline; on a closed
// one `to` may lie before `from`, and the piece then runs on through its first vertex.
Polyline piece(const Polyline& polyline, double from, double to);

// The place along the polyline nearest to `p`.
double placeNearest(const Polyline& polyline, Vec2 p);

}  // namespace wb::geom
