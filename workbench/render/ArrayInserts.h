// Where the copies of a block reference stand: an array reference (MINSERT) repeats its block
// in columns and rows at their spacing, the grid turned with the reference but not scaled with
// it; a plain reference has one copy. Offsets are from the reference's insertion point, in the
// coordinates the reference lives in; copies that would fall on one place (a spacing of 0) are
// given once.
#pragma once
#include <vector>

#include "workbench/geom/Vector.h"

class AcDbBlockReference;

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

// A damaged count cannot make a drawing unreadably slow: beyond this many copies the grid is cut.
constexpr int MAX_ARRAY_COPIES = 100000;

std::vector<geom::Vec2> arrayOffsets(const wb::db::DatabaseImpl& db, const AcDbBlockReference& reference);

}  // namespace wb::render
