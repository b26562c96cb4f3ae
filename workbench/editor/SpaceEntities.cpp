#include "workbench/editor/SpaceEntities.h"

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"

namespace wb::editor {

AcDbObjectId spaceEntityByHandle(const AcDbDatabase& drawing, std::uint64_t handle)
{
    const db::DatabaseImpl& db = wb::db::impl(drawing);
    const AcDbObjectId id = db.byHandle(handle);
    const auto* entity = AcDbEntity::cast(db.peek(id));
    const bool inSpace = entity && (entity->ownerId() == db.modelSpace() || entity->ownerId() == db.paperSpace());
    return inSpace && !db.isErased(id) ? id : AcDbObjectId::kNull;
}

LiveEntities liveEntities(const AcDbDatabase& drawing, const AcDbObjectIdArray& ids)
{
    const db::DatabaseImpl& db = wb::db::impl(drawing);
    LiveEntities live;
    for (AcDbObjectId id : ids)
        if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id)) {
            live.entities.push_back(entity);
            live.ids.push_back(id);
        }
    return live;
}

}  // namespace wb::editor
