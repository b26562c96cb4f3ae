// Moving an entity by a displacement in the world: everything the database models of its place
// moves (texts, lines, arcs, polylines and the other modelled shapes, a block reference with its
// attributes, a dimension with its block). The state before the move goes into the command's
// undo record.
#pragma once
#include <string>

#include "host/dbid.h"
#include "workbench/editor/Geometry.h"

namespace wb::editor {


struct MoveOutcome {
    bool moved = false;
    // What was not moved, by its DXF type ("3DFACE"), when it could be opened but not moved.
    std::string refusedType;
};

// Not moved: an entity that cannot be opened, and one the database keeps only as read.
MoveOutcome moveEntity(AcDbObjectId id, Vec2 displacement);

}  // namespace wb::editor
