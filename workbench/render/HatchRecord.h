// A HATCH read from the record it came from: its boundary loops (polylines with bulges, lines,
// arcs, elliptic arcs, splines), hatch style, solid, pattern lines and gradient. In the
// coordinates of its block; a hatch seen from below (extrusion -Z) is mirrored into them.
#pragma once
#include <optional>

#include "host/dbmain.h"

namespace wb::db {
class DatabaseImpl;
}
#include "workbench/geom/Hatch.h"

namespace wb::render {

// None for an entity that is no hatch read from a file, or whose boundary data is damaged.
std::optional<geom::Hatch> hatchOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
