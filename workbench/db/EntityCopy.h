// COPY's way into the database: a copy of an entity appended beside it, in the same block, on
// the same layer, with the same properties (a block reference with copies of its attributes).
#pragma once
#include "host/dbmain.h"

namespace wb::db {

// The source is not open for write; the copy comes back closed.
Acad::ErrorStatus appendCopy(AcDbObjectId source, AcDbObjectId& copy);

}  // namespace wb::db
