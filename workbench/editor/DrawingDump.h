// The drawing as JSON lines, for sessions and tests (`zendry --dump`, `@dump`): first one line per
// header variable, then one per text style, then every entity that is not erased — model space,
// paper space, then the other blocks in table order, each block's entities in drawing order and
// every block reference followed by its attributes. Entities carry their handle, DXF type,
// owner block and layer, and the fields of their text: string (TEXT, ATTRIB, ATTDEF), tag and
// prompt, contents (MTEXT), override (DIMENSION), style, height, position or location, alignment
// point, rotation (radians), width factor, obliquing angle (radians) and justification.
#pragma once
#include <string>

class AcDbDatabase;

namespace wb::editor {

std::string dumpDrawing(const AcDbDatabase& drawing);

}  // namespace wb::editor
