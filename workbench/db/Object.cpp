#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ObjectData.h"
#include "workbench/db/Stub.h"

AcDbObject::AcDbObject() : m_data(new wb::db::PlainObjectData) {}
AcDbObject::AcDbObject(wb::db::ObjectData* data) : m_data(data) {}
AcDbObject::AcDbObject(const AcDbObject& other) : AcRxObject(other), m_data(other.m_data->clone().release()) {}

AcDbObject& AcDbObject::operator=(const AcDbObject& other)
{
    if (this != &other) {
        wb::db::ObjectData* copy = other.m_data->clone().release();
        delete m_data;
        m_data = copy;
    }
    return *this;
}

AcDbObject::~AcDbObject() { delete m_data; }

AcDbEntity::AcDbEntity() : AcDbObject(new wb::db::EntityData) {}
AcDbEntity::AcDbEntity(wb::db::ObjectData* data) : AcDbObject(data) {}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_data->stub); }

AcDbObjectId AcDbObject::ownerId() const { return m_data->stub ? m_data->stub->owner : AcDbObjectId::kNull; }

AcDbDatabase* AcDbObject::database() const { return m_data->stub ? &m_data->stub->database->owner() : nullptr; }

bool AcDbObject::isErased() const { return m_data->stub && m_data->stub->erased; }
bool AcDbObject::isReadEnabled() const { return m_data->openMode != AcDb::kNotOpen; }
bool AcDbObject::isWriteEnabled() const { return m_data->openMode == AcDb::kForWrite || !m_data->stub; }
bool AcDbObject::isNewObject() const { return !m_data->stub; }

Acad::ErrorStatus AcDbObject::close()
{
    if (!m_data->stub)
        return Acad::eOk;  // not in a drawing: the caller deletes it
    if (m_data->openMode == AcDb::kNotOpen)
        return Acad::eNotOpenForRead;
    if (m_data->openMode == AcDb::kForWrite) {
        m_data->stub->changed = true;
        m_data->stub->database->noteModified(objectId());
        m_data->openMode = AcDb::kNotOpen;
        m_data->readers = 0;
    } else if (--m_data->readers <= 0) {
        m_data->openMode = AcDb::kNotOpen;
        m_data->readers = 0;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled()
{
    if (!m_data->stub)
        return Acad::eOk;
    if (m_data->openMode != AcDb::kForWrite)
        return Acad::eNotOpenForWrite;
    m_data->stub->database->undo().recordChange(m_data->stub);
    m_data->stub->database->touch();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!m_data->stub)
        return Acad::eNotApplicable;
    if (m_data->openMode != AcDb::kForWrite)
        return Acad::eNotOpenForWrite;
    if (m_data->stub->erased == erasing)
        return erasing ? Acad::eWasErased : Acad::eOk;
    m_data->stub->database->undo().recordChange(m_data->stub);
    m_data->stub->erased = erasing;
    m_data->stub->database->touch();
    return Acad::eOk;
}
