// The space commands draw in (paper space when TILEMODE is 0), and appending a new entity to it.
#pragma once
#include "host/dbid.h"

class AcDbEntity;

namespace wb::editor {

class Host;

AcDbObjectId currentSpaceOf(Host& host);
// Appends `entity` (taking it over) to the current space and closes it; the null id when the
// space would not take it, and then the entity is gone.
AcDbObjectId appendToCurrentSpace(Host& host, AcDbEntity* entity);
// Takes back an entity the command appended (the Undo option of LINE and COPY).
void takeBack(AcDbObjectId appended);

}  // namespace wb::editor
