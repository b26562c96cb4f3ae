#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    using wb::db::Access;
    if (id.isNull())
        return Acad::eNullObjectId;
    AcDbStub* stub = id.stub();
    if (!stub->object())
        return Acad::eWrongObjectType;
    if (stub->erased && !openErased)
        return Acad::eWasErased;
    AcDbObject& object = *stub->object();
    const AcDb::OpenMode current = Access::openMode(object);
    if (current == AcDb::kForWrite)
        return Acad::eWasOpenedForWrite;
    if (mode == AcDb::kForWrite) {
        if (current == AcDb::kForRead)
            return Acad::eWasOpenedForRead;
        Access::setOpen(object, AcDb::kForWrite, 0);
        stub->changed = true;
    } else {
        Access::setOpen(object, AcDb::kForRead, Access::readers(object) + 1);
    }
    obj = &object;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    const AcDbStub* stub = id.stub();
    if (!stub->object() || !stub->object()->isKindOf(AcDbEntity::desc()))
        return Acad::eWrongObjectType;
    // An entity on a locked layer can be looked at but not changed.
    const auto& entity = static_cast<const AcDbEntity&>(*stub->object());
    if (mode == AcDb::kForWrite && stub->database->layers().get(wb::db::Access::layer(entity)).locked)
        return Acad::eOnLockedLayer;
    AcDbObject* obj = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased);
    if (es != Acad::eOk)
        return es;
    ent = static_cast<AcDbEntity*>(obj);
    return Acad::eOk;
}
