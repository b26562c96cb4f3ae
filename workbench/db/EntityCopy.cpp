#include "workbench/db/EntityCopy.h"

#include <memory>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"

namespace wb::db {
namespace {

// A clone is the object's state, slot included: a copy starts outside every drawing.
std::unique_ptr<AcDbEntity> detached(const AcDbEntity& entity)
{
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(entity.clone()));
    Access::setStub(*copy, nullptr);
    Access::setOpen(*copy, AcDb::kNotOpen, 0);
    return copy;
}

// Opens `block` for write; null when it is not a block.
AcDbBlockTableRecord* openBlock(AcDbObjectId block)
{
    AcDbObject* owner = nullptr;
    if (acdbOpenAcDbObject(owner, block, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    if (auto* record = AcDbBlockTableRecord::cast(owner))
        return record;
    owner->close();
    return nullptr;
}

const AcDbEntity* liveEntity(AcDbObjectId id, Acad::ErrorStatus& es)
{
    AcDbStub* stub = id.stub();
    es = Acad::eNullObjectId;
    if (!stub || !stub->database || !stub->database->ownsStub(stub))
        return nullptr;
    const auto* entity = AcDbEntity::cast(stub->database->peek(id));
    es = !entity ? Acad::eWrongObjectType : stub->database->isErased(id) ? Acad::eWasErased : Acad::eOk;
    return es == Acad::eOk ? entity : nullptr;
}

}  // namespace

Acad::ErrorStatus appendCopy(AcDbObjectId source, AcDbObjectId& copy)
{
    AcDbStub* stub = source.stub();
    if (!stub || !stub->database || !stub->database->ownsStub(stub))
        return Acad::eNullObjectId;
    return appendCopyTo(source, stub->owner, copy);
}

Acad::ErrorStatus appendCopyTo(AcDbObjectId source, AcDbObjectId into, AcDbObjectId& copy)
{
    Acad::ErrorStatus es = Acad::eOk;
    const AcDbEntity* entity = liveEntity(source, es);
    if (!entity)
        return es;
    DatabaseImpl& db = *source.stub()->database;
    AcDbBlockTableRecord* block = openBlock(into);
    if (!block)
        return Acad::eWrongObjectType;
    std::unique_ptr<AcDbEntity> made = detached(*entity);
    if (auto* reference = AcDbBlockReference::cast(made.get()))
        Access::attributes(*reference).clear();
    const std::string layer = Access::layer(*entity);
    AcDbEntity* raw = made.release();
    es = block->appendAcDbEntity(copy, raw);
    block->close();
    if (es != Acad::eOk) {
        delete raw;
        return es;
    }
    Access::layer(*raw) = layer;
    if (const auto* reference = AcDbBlockReference::cast(entity)) {
        auto& attributes = Access::attributes(*AcDbBlockReference::cast(raw));
        for (AcDbObjectId attribute : Access::attributes(*reference)) {
            const auto* original = AcDbEntity::cast(db.peek(attribute));
            if (original && !db.isErased(attribute))
                attributes.push_back(db.add(detached(*original), copy));
        }
    }
    raw->close();
    return Acad::eOk;
}

Acad::ErrorStatus appendLike(AcDbObjectId source, AcDbEntity* made, AcDbObjectId& id)
{
    Acad::ErrorStatus es = Acad::eOk;
    const AcDbEntity* entity = liveEntity(source, es);
    AcDbBlockTableRecord* block = entity ? openBlock(source.stub()->owner) : nullptr;
    if (!block) {
        delete made;
        return entity ? Acad::eWrongObjectType : es;
    }
    es = block->appendAcDbEntity(id, made);
    block->close();
    if (es != Acad::eOk) {
        delete made;
        return es;
    }
    Access::layer(*made) = Access::layer(*entity);
    Access::linetype(*made) = Access::linetype(*entity);
    Access::color(*made) = Access::color(*entity);
    Access::lineWeight(*made) = Access::lineWeight(*entity);
    Access::linetypeScale(*made) = Access::linetypeScale(*entity);
    made->close();
    return Acad::eOk;
}

}  // namespace wb::db
