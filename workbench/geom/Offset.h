// Curves moved sideways, as OFFSET makes them: a segment along itself, an arc or a circle about
// its centre, a polyline segment by segment with its corners joined again. A distance counts to
// the left of the curve as it runs; negative, to the right.
#pragma once
#include <optional>

#include "workbench/geom/Curve.h"
#include "workbench/geom/Polyline.h"

namespace wb::geom {

// None when nothing would be left (an arc or circle whose radius would not stay above zero) and
// for curves other than segments and arcs.
std::optional<Curve> offsetCurve(const Curve& curve, double distance);

// Each segment offset; neighbours joined where their lines or circles meet nearest to the corner
// they shared, or by an arc about that corner where they do not meet. None when a segment would
// vanish.
std::optional<Polyline> offsetPolyline(const Polyline& polyline, double distance);

// Which side of the curve `p` lies on: 1 on its left, -1 on its right (0 on it).
double sideOf(const Curve& curve, Vec2 p);

}  // namespace wb::geom
