// What picking and extents see of the drawing: the shapes of each entity in its block's
// coordinates, and where a block reference puts its block.
#pragma once
#include <vector>

#include "workbench/editor/Geometry.h"

class AcDbEntity;
class AcDbBlockReference;

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

// Shapes of an entity that is not a container (block references and dimensions with a block
// are walked instead); text is the box the renderer draws it in. `inBlockDefinition`: an
// attribute definition there shows only when constant, with its value.
std::vector<Shape> leafShapes(const AcDbEntity& entity, bool inBlockDefinition);

// The map from a reference's block coordinates to the coordinates the reference lives in.
Affine2 referenceTransform(const AcDbBlockReference& reference, const db::DatabaseImpl& db);

}  // namespace wb::editor
