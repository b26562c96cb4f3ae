// Entities of the drawing as a session script and the pick-first set name them: by handle, in
// model or paper space, and only while they are not erased.
#pragma once
#include <cstdint>
#include <vector>

#include "host/dbid.h"

class AcDbDatabase;
class AcDbEntity;

namespace wb::editor {

// Null unless `handle` is an entity of model or paper space that is not erased.
AcDbObjectId spaceEntityByHandle(const AcDbDatabase& drawing, std::uint64_t handle);

struct LiveEntities {
    std::vector<const AcDbEntity*> entities;
    AcDbObjectIdArray ids;
};
// Those of `ids` that are entities still in the drawing, in the same order.
LiveEntities liveEntities(const AcDbDatabase& drawing, const AcDbObjectIdArray& ids);

}  // namespace wb::editor
