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

}  // namespace

Acad::ErrorStatus appendCopy(AcDbObjectId source, AcDbObjectId& copy)
{
    AcDbStub* stub = source.stub();
    if (!stub || !stub->database || !stub->database->ownsStub(stub))
        return Acad::eNullObjectId;
    DatabaseImpl& db = *stub->database;
    const auto* entity = AcDbEntity::cast(db.peek(source));
    if (!entity)
        return Acad::eWrongObjectType;
    if (db.isErased(source))
        return Acad::eWasErased;
    AcDbObject* owner = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenAcDbObject(owner, stub->owner, AcDb::kForWrite); es != Acad::eOk)
        return es;
    auto* block = AcDbBlockTableRecord::cast(owner);
    if (!block) {
        owner->close();
        return Acad::eWrongObjectType;
    }
    std::unique_ptr<AcDbEntity> made = detached(*entity);
    if (auto* reference = AcDbBlockReference::cast(made.get()))
        Access::attributes(*reference).clear();
    const std::string layer = Access::layer(*entity);
    AcDbEntity* raw = made.release();
    const Acad::ErrorStatus es = block->appendAcDbEntity(copy, raw);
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

}  // namespace wb::db
