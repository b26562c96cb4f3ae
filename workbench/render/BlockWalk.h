// The entities of a block as they are drawn: a block reference brings its block's entities,
// placed by its insertion point, scale and rotation, followed by its attributes; a dimension
// brings its block (or itself when it has none). Attribute definitions inside referenced blocks
// stay hidden, as the references' attributes stand for them, except constant ones, which show
// their value. Erased entities are skipped; blocks that (directly or not) contain themselves are
// cut off.
#pragma once
#include <QTransform>
#include <functional>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"

namespace wb::render {

// Called with each entity, the transform from its block's coordinates to the drawing's, and
// whether it lies in a referenced block (where an attribute definition shows its value).
using EntityVisitor = std::function<void(const AcDbEntity& entity, const QTransform& toDrawing, bool referenced)>;

void walkBlock(const wb::db::DatabaseImpl& db, AcDbObjectId block, const EntityVisitor& visit);

}  // namespace wb::render
