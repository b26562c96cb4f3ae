// A MULTILEADER as read from its record, in the basic form a viewer draws: each leader line from
// its arrowhead through its vertices to the landing point, the dogleg from there, and the
// arrowheads' size. Its text is not drawn.
#pragma once
#include <optional>
#include <vector>

#include "host/dbmain.h"
#include "workbench/geom/Vector.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct MLeaderLines {
    std::vector<std::vector<geom::Vec2>> lines;  // each from the arrowhead's tip
    double arrowSize = 0.0;                       // drawing units
};

// None for an entity that is no MULTILEADER read from a file, or one without leader lines.
std::optional<MLeaderLines> mleaderOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
