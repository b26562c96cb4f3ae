#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_stub); }

AcDbObjectId AcDbObject::ownerId() const { return m_stub ? m_stub->owner : AcDbObjectId::kNull; }

AcDbDatabase* AcDbObject::database() const { return m_stub ? &m_stub->database->owner() : nullptr; }

bool AcDbObject::isErased() const { return m_stub && m_stub->erased; }
bool AcDbObject::isReadEnabled() const { return m_openMode != AcDb::kNotOpen; }
bool AcDbObject::isWriteEnabled() const { return m_openMode == AcDb::kForWrite || !m_stub; }
bool AcDbObject::isNewObject() const { return !m_stub; }

Acad::ErrorStatus AcDbObject::close()
{
    if (!m_stub)
        return Acad::eOk;  // not in a drawing: the caller deletes it
    if (m_openMode == AcDb::kNotOpen)
        return Acad::eNotOpenForRead;
    if (m_openMode == AcDb::kForWrite) {
        m_stub->database->noteModified(objectId());
        m_openMode = AcDb::kNotOpen;
        m_readers = 0;
    } else if (--m_readers <= 0) {
        m_openMode = AcDb::kNotOpen;
        m_readers = 0;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled()
{
    if (!m_stub)
        return Acad::eOk;
    if (m_openMode != AcDb::kForWrite)
        return Acad::eNotOpenForWrite;
    m_stub->database->undo().recordChange(m_stub);
    m_stub->database->touch();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!m_stub)
        return Acad::eNotApplicable;
    if (m_openMode != AcDb::kForWrite)
        return Acad::eNotOpenForWrite;
    if (m_stub->erased == erasing)
        return erasing ? Acad::eWasErased : Acad::eOk;
    m_stub->database->undo().recordChange(m_stub);
    m_stub->erased = erasing;
    m_stub->database->touch();
    return Acad::eOk;
}
