// An ACAD_TABLE as a viewer draws it: the anonymous block that holds its drawn cells, borders
// and texts, placed at the table's insertion point (as a reference to it would be, unscaled and
// unturned: the block holds the table as it stands).
#pragma once
#include <optional>

#include "host/dbmain.h"
#include "workbench/geom/Vector.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct TableBlock {
    AcDbObjectId block;
    geom::Vec2 insertion;
};

// None for an entity that is no ACAD_TABLE read from a file, or one whose block is not there.
std::optional<TableBlock> tableBlockOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
