// The box a curve covers, exactly for segments, arcs and elliptic arcs (their extreme points),
// within the flattening tolerance for splines.
#pragma once
#include <optional>

#include "workbench/geom/Box.h"
#include "workbench/geom/Curve.h"

namespace wb::geom {

// None for a spline with nothing to make a curve of.
std::optional<Box> extentsOf(const Curve& curve);

}  // namespace wb::geom
