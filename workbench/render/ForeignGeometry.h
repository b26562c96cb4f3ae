// The lines of the entities the database keeps only as points (LINE, CIRCLE, ARC, POINT,
// SOLID / TRACE / 3DFACE, LWPOLYLINE and POLYLINE with bulges), so that text is seen among the
// geometry it labels. Other types are not drawn.
#pragma once
#include <QPointF>
#include <vector>

#include "workbench/db/EntityOutline.h"

namespace wb::render {

// Polylines in the coordinates of the entity's block; a single point is a dot.
std::vector<std::vector<QPointF>> foreignGeometry(const wb::db::EntityOutline& entity);

}  // namespace wb::render
