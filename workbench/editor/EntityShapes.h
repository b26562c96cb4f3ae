// What picking, extents, selection windows and snaps see of an entity of the drawing: its shapes
// in its block's coordinates, geometry from the geometry model, text by the box the renderer
// draws it in.
#pragma once
#include <vector>

#include "workbench/geom/Shape.h"

class AcDbEntity;

namespace wb::editor {

// Shapes of an entity that is not a container (block references and dimensions with a block
// are walked instead); text is the box the renderer draws it in, filled. `inBlockDefinition`:
// an attribute definition there shows only when constant, with its value.
std::vector<geom::Shape> leafShapes(const AcDbEntity& entity, bool inBlockDefinition);

}  // namespace wb::editor
