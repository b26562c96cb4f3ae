// Selection filters as result-buffer lists: entity type (0 or 5020, a comma-separated list of
// names with * and ? wildcards), layer (8), and the -4 operators "<or" … "or>", "<and" … "and>",
// "<not" … "not>". Consecutive tests must all pass. A malformed list passes nothing.
#pragma once
#include "host/adsdef.h"

class AcDbEntity;

namespace wb::editor {

bool passesFilter(const AcDbEntity& entity, const resbuf* filter);

// The DXF type name of an entity: TEXT, MTEXT, ATTDEF, INSERT, DIMENSION, LINE …
const char* dxfTypeOf(const AcDbEntity& entity);

}  // namespace wb::editor
