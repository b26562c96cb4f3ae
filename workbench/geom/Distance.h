// The point of a curve nearest to a given point, and the distance to it (picking, NEA snaps,
// the side a trim keeps).
#pragma once
#include "workbench/geom/Curve.h"

namespace wb::geom {

Vec2 closestPoint(const Curve& curve, Vec2 p);
double distanceTo(const Curve& curve, Vec2 p);
Vec2 closestPointOnSegment(Vec2 p, Vec2 start, Vec2 end);
// The parameter of the point of a spline given by control points nearest to p.
double closestParameter(const Spline& byControlPoints, Vec2 p);

}  // namespace wb::geom
