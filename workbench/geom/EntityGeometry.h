// The shapes of an entity of the drawing in its block's coordinates: lines, arcs, polylines with
// their bulges, points, filled SOLID and TRACE outlines. Text and containers (block references,
// dimensions) are not geometry of their own: their callers walk or measure them.
#pragma once
#include <vector>

#include "workbench/geom/Shape.h"

class AcDbEntity;

namespace wb::geom {

struct EntityGeometry {
    std::vector<Shape> shapes;
    // A type with points but no known form stands as the box around its points, so that
    // nothing in the drawing goes unseen or unpickable.
    bool byExtents = false;
};

EntityGeometry geometryOf(const AcDbEntity& entity);

}  // namespace wb::geom
