/*
 * Resolves the block that commands draw in from TILEMODE, appends new entities to it and erases
 * them again on request. Callers give up their raw pointer and keep only the returned id, which
 * takeBack can use later.
 */
#include "workbench/editor/commands/CurrentSpace.h"

#include "host/dbsymtb.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"

namespace wb::editor {

AcDbObjectId currentSpaceOf(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    return host.variables().integer("TILEMODE") == 0 ? db.paperSpace() : db.modelSpace();
}

AcDbObjectId appendToCurrentSpace(Host& host, AcDbEntity* entity)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, currentSpaceOf(host), AcDb::kForWrite) != Acad::eOk) {
        // Not yet owned by the database, so it must be freed here.
        delete entity;
        return {};
    }
    AcDbObjectId id;
    auto* space = AcDbBlockTableRecord::cast(object);
    if (!space || space->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        object->close();
        return {};
    }
    // Once appended, the database owns the entity: it is closed, not deleted.
    entity->close();
    space->close();
    return id;
}

void takeBack(AcDbObjectId appended)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, appended, AcDb::kForWrite) != Acad::eOk)
        return;
    entity->erase();
    entity->close();
}

}  // namespace wb::editor
