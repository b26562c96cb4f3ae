// IMAGE and WIPEOUT as read from their records: the outline of what they show (the clipping
// boundary when they have one, else the whole image), in the coordinates of their block. An
// image is drawn as its frame (the picture itself is not loaded); a wipeout masks what lies
// under it.
#pragma once
#include <optional>
#include <vector>

#include "host/dbmain.h"
#include "workbench/geom/Vector.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct ImageFrame {
    std::vector<geom::Vec2> outline;  // closed, without the first point repeated
    bool wipeout = false;
};

// None for an entity that is no IMAGE or WIPEOUT read from a file, or whose outline is damaged.
std::optional<ImageFrame> imageFrameOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
