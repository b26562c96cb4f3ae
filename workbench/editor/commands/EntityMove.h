// Moving an entity by a displacement in the world: everything the database models of its place
// moves (the points of LINE, ARC, CIRCLE, polylines and the other kept types; text positions and
// alignment points; a block reference with its attributes). The state before the move goes into
// the command's undo record.
#pragma once
#include "host/dbid.h"
#include "workbench/editor/Geometry.h"

namespace wb::editor {

class Host;

// False when the entity could not be opened or is of a kind that is not moved (dimensions: their
// definition points are kept by the drawing file, not by the database).
bool moveEntity(Host& host, AcDbObjectId id, Vec2 displacement);

}  // namespace wb::editor
