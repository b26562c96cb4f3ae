// The graphics of a HATCH: its filled area (solid, gradient or, for a pattern, a tone when the
// pattern is too dense to stroke) and its pattern's strokes, placed in the world.
#pragma once
#include "workbench/gui/Graphics.h"

class AcDbEntity;

namespace wb::db {
class DatabaseImpl;
}

namespace wb::gui {

// False for an entity that is no hatch (or one whose record cannot be read: it is then drawn
// like any other kept entity).
bool addHatchGraphics(EntityGraphics& out, const db::DatabaseImpl& db, const AcDbEntity& entity, const Affine2& toWorld);

}  // namespace wb::gui
