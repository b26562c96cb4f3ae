// Curves carried by an affine map. Segments, elliptic arcs and splines keep their kind under
// any map; an arc stays an arc while the map keeps circles round (mirrored, it runs the other
// way) and becomes an elliptic arc where the map squashes it.
#pragma once
#include "workbench/geom/Affine.h"
#include "workbench/geom/Curve.h"

namespace wb::geom {

Curve transformed(const Curve& curve, const Affine2& map);

}  // namespace wb::geom
