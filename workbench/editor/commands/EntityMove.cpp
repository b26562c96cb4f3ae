/*
 * Shifts one entity in the plane and reports whether that worked.
 */
#include "workbench/editor/commands/EntityMove.h"

#include "host/dbmain.h"
#include "workbench/db/EntityTransform.h"

namespace wb::editor {

// A failed open leaves the type empty, which tells it apart from a refused move.
MoveOutcome moveEntity(AcDbObjectId id, Vec2 displacement)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return {};
    MoveOutcome outcome;
    outcome.moved = db::transformEntity(*entity, db::Transform::translation(displacement.x, displacement.y)) == Acad::eOk;
    // Read while the entity is still open.
    if (!outcome.moved)
        outcome.refusedType = db::entityTypeName(*entity);
    entity->close();
    return outcome;
}

}  // namespace wb::editor
