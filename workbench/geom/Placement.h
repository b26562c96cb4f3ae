// Where a block reference puts its block: from the block's coordinates (base point at the
// origin, scaled, turned) to the coordinates the reference lives in.
#pragma once
#include "workbench/geom/Affine.h"

class AcDbBlockReference;

namespace wb::db {
class DatabaseImpl;
}

namespace wb::geom {

Affine2 referenceTransform(const AcDbBlockReference& reference, const db::DatabaseImpl& db);

}  // namespace wb::geom
