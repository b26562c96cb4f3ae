// Moving an entity by a displacement in the world: everything the database models of its place
// moves (text positions and alignment points; a block reference with its attributes; the points
// of LINE, ARC, CIRCLE, polylines and the other kept types made in this session). The state before
// the move goes into the command's undo record.
#pragma once
#include "host/dbid.h"
#include "workbench/editor/Geometry.h"

namespace wb::editor {

class Host;

// False when the entity could not be opened or is not moved: dimensions, and the kept types read
// from a file, whose geometry the drawing file writes back as it was read (a move would be lost
// on saving).
bool moveEntity(Host& host, AcDbObjectId id, Vec2 displacement);

}  // namespace wb::editor
