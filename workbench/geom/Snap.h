// The points of curves that object snaps find: ends, middles, centres, quadrants, nodes, the
// nearest point, the feet of perpendiculars and where curves meet. Which entity's curves are
// looked at, and which kind wins, is the editor's choice.
#pragma once
#include <vector>

#include "workbench/geom/Curve.h"

namespace wb::geom {

enum class SnapKind { End, Middle, Center, Node, Quadrant, Intersection, Insertion, Perpendicular, Nearest };

struct SnapPoint {
    Vec2 at;
    SnapKind kind;
};

// The points of a curve of these kinds (ends and middles of open curves and of each side of a
// filled outline; centres of arcs, circles and ellipses; their quadrants; nodes of drawn points).
// Intersections, insertion points, perpendiculars and nearest points need more than the curve:
// see below.
void snapPointsOf(const Curve& curve, const std::vector<SnapKind>& kinds, std::vector<SnapPoint>& out);

// The points of the curve where a line from `from` meets it square.
std::vector<Vec2> perpendicularFeet(const Curve& curve, Vec2 from);

}  // namespace wb::geom
