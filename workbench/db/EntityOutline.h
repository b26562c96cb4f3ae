// The points an entity's lines pass through, as the window, picking and the renderer draw them
// until the geometry model takes over: one view of the modelled curves and of what foreign
// entities keep.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/dbmain.h"

namespace wb::db {

struct EntityOutline {
    std::string dxfType;
    // In the block's coordinates; circles and arcs add a radius.
    std::vector<AcGePoint3d> points;
    double radius = 0.0;
    // ARC: radians counter-clockwise from the X axis; equal angles draw the whole circle.
    double startAngle = 0.0;
    double endAngle = 0.0;
    // Polylines: the bulge of the segment leaving each point, and whether the last joins the first.
    std::vector<double> bulges;
    bool closed = false;
};

// None for texts, block references and dimensions (drawn by their own code).
std::optional<EntityOutline> outlineOf(const AcDbEntity& entity);

}  // namespace wb::db
