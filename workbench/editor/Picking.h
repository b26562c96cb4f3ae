// Picking by point: the entity whose shapes come within the pick box of a point, the last drawn
// first. Picks go into block references (the entity of the block definition, with the references
// around it) and into dimensions (any part of a dimension gives the dimension as the innermost
// container). An attribute of a block reference is picked as itself, with no container: it
// belongs to the reference, not to the block.
#pragma once
#include <optional>
#include <vector>

#include "host/dbid.h"
#include "workbench/editor/View.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

struct Pick {
    AcDbObjectId entity;                   // the innermost entity under the pick box
    std::vector<AcDbObjectId> containers;  // innermost first; empty for an entity of the space
    AcDbObjectId selectable;               // the entity of the space, as a selection set holds it
    Affine2 toWorld;                       // the innermost block's coordinates → world
};

std::optional<Pick> pickAt(const db::DatabaseImpl& db, AcDbObjectId space, Vec2 world, double aperture);

// The box around everything in a space, when anything there has extents.
std::optional<Box> extentsOf(const db::DatabaseImpl& db, AcDbObjectId space);

// The entities of a space a window chooses: those wholly inside it, or crossing, also those it
// touches. In drawing order.
std::vector<AcDbObjectId> inWindow(const db::DatabaseImpl& db, AcDbObjectId space, const Box& window, bool crossing);

}  // namespace wb::editor
