// COPY's way into the database: a copy of an entity appended beside it, in the same block, on
// the same layer, with the same properties (a block reference with copies of its attributes).
// EXPLODE copies a block's entities into the space of the reference; TRIM, EXPLODE and FILLET
// append new entities that take the properties of the one they come from.
#pragma once
#include "host/dbmain.h"

namespace wb::db {

// The source is not open for write; the copy comes back closed.
Acad::ErrorStatus appendCopy(AcDbObjectId source, AcDbObjectId& copy);
// The same, appended to `block` instead of the source's own block.
Acad::ErrorStatus appendCopyTo(AcDbObjectId source, AcDbObjectId block, AcDbObjectId& copy);
// `made` (new, taken over: deleted when it cannot be appended) appended beside `source` with its
// layer, colour, linetype, linetype scale and lineweight; it comes back closed.
Acad::ErrorStatus appendLike(AcDbObjectId source, AcDbEntity* made, AcDbObjectId& id);

}  // namespace wb::db
