// The graphics of the entity types the database keeps as foreign entities: LINE, ARC, CIRCLE,
// LWPOLYLINE, POLYLINE, POINT, SOLID, TRACE and 3DFACE drawn as themselves, every other type by
// the box around its points, so that nothing in the drawing goes unseen.
#pragma once
#include "workbench/gui/Graphics.h"

namespace wb::db {
struct EntityOutline;
}

namespace wb::gui {

void addForeignGraphics(EntityGraphics& out, const db::EntityOutline& entity, const Affine2& toWorld);

}  // namespace wb::gui
