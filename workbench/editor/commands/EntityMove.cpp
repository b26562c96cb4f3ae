#include "workbench/editor/commands/EntityMove.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/editor/Host.h"

namespace wb::editor {
namespace {

constexpr std::uint32_t NOT_FROM_FILE = UINT32_MAX;

AcGePoint3d moved(const AcGePoint3d& p, Vec2 d) { return {p.x + d.x, p.y + d.y, p.z}; }

// Fields the host classes have no setter for are changed directly; the undo log must see the
// state before, as a setter would have shown it.
void recordBeforeChange(db::DatabaseImpl& db, AcDbObjectId id)
{
    db.undo().recordChange(db.stubOf(id));
    db.touch();
}

bool moveOpened(Host& host, AcDbEntity& entity, Vec2 d)
{
    db::DatabaseImpl& db = host.drawing().impl();
    if (auto* text = AcDbText::cast(&entity)) {
        text->setPosition(moved(text->position(), d));
        text->setAlignmentPoint(moved(text->alignmentPoint(), d));
        return true;
    }
    if (auto* mtext = AcDbMText::cast(&entity)) {
        mtext->setLocation(moved(mtext->location(), d));
        return true;
    }
    if (auto* reference = AcDbBlockReference::cast(&entity)) {
        recordBeforeChange(db, entity.objectId());
        db::Access::position(*reference) = moved(reference->position(), d);
        for (AcDbObjectId attribute : db::Access::attributes(*reference))
            moveEntity(host, attribute, d);
        return true;
    }
    if (auto* foreign = dynamic_cast<db::ForeignEntity*>(&entity)) {
        if (db.stubOf(entity.objectId())->sourceRecord != NOT_FROM_FILE)
            return false;
        recordBeforeChange(db, entity.objectId());
        for (AcGePoint3d& p : foreign->points())
            p = moved(p, d);
        return true;
    }
    return false;
}

}  // namespace

bool moveEntity(Host& host, AcDbObjectId id, Vec2 displacement)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    const bool done = moveOpened(host, *entity, displacement);
    entity->close();
    return done;
}

}  // namespace wb::editor
