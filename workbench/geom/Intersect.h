// Where two curves meet: intersection snaps, and the edges that trimming, extending and
// filleting cut at. Lines and arcs are met exactly; elliptic arcs and splines are met on a fine
// polyline of them, then each point is settled on the curves themselves.
#pragma once
#include <vector>

#include "workbench/geom/Curve.h"

namespace wb::geom {

// A point where two curves meet, with where it lies along each (see `pointAlong`).
struct Crossing {
    Vec2 at;
    double first = 0.0;
    double second = 0.0;
};

// Which curves count beyond their ends: a segment as its whole line, an arc as its circle, an
// elliptic arc as its ellipse (what EXTEND looks for). Splines are never extended.
struct Extended {
    bool first = false;
    bool second = false;
};

// The points where `a` and `b` meet (crossing or touching), ordered along `a`. Lines that lie
// on one another meet at the ends of what they share; arcs of one circle likewise.
std::vector<Crossing> intersections(const Curve& a, const Curve& b, Extended extended = {});

// Where a point of the curve lies along it, as `pointAlong` measures: for points on the curve
// and, for the extended forms, on its line or circle.
double parameterAt(const Curve& curve, Vec2 p);

}  // namespace wb::geom
