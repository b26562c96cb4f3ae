// Curves as polylines whose points lie on the curve and whose chords stray from it by no more
// than a tolerance (drawing to a painter without curves, hit tests of splines, hatch outlines).
#pragma once
#include <vector>

#include "workbench/geom/Curve.h"

namespace wb::geom {

// From the curve's start to its end; a point is one point. A tolerance that is not positive
// is taken as a thousandth of the curve's size.
std::vector<Vec2> flatten(const Curve& curve, double tolerance);
// The same points with where each lies along the curve (see `pointAlong`).
struct Sample {
    double along = 0.0;
    Vec2 at;
};
std::vector<Sample> flattenAlong(const Curve& curve, double tolerance);
// A tolerance fine enough for exact-looking results at any zoom the curve is measured at.
double flatteningTolerance(const Curve& curve);

}  // namespace wb::geom
