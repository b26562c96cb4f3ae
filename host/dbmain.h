// Drawing database: objects, entities, the database and opening objects by id.
// Strings that cross this interface are Windows-1251 bytes; the database itself holds UTF-8.
#pragma once
#include <memory>
#include <string>

#include "host/acadstrc.h"
#include "host/dbid.h"
#include "host/gept3d.h"
#include "host/rxobject.h"

namespace wb::db {
struct Access;
struct ObjectData;
class DatabaseImpl;
}  // namespace wb::db

class AcDbDatabase;
class AcDbBlockTable;
class AcDbTextStyleTable;

namespace AcDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace AcDb

// Class members of a database object class: descriptor, cast and the copy used by undo.
#define ZENDRY_DB_DECLARE_MEMBERS(CLASS) \
    ZENDRY_RX_DECLARE_MEMBERS(CLASS)     \
    AcDbObject* clone() const override;

// Every database object holds only a pointer to what the host keeps of it, so the classes here
// stay the same whatever the host stores.
class AcDbObject : public AcRxObject {
public:
    ZENDRY_RX_DECLARE_MEMBERS(AcDbObject)
    AcDbObject();
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);
    ~AcDbObject() override;

    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const;
    AcDbDatabase* database() const;

    Acad::ErrorStatus close();
    Acad::ErrorStatus erase(bool erasing = true);
    bool isErased() const;
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNewObject() const;

    // A copy of the object's own data, for the host's undo records.
    virtual AcDbObject* clone() const;

protected:
    // For the classes below: the host's data of the most derived class.
    explicit AcDbObject(wb::db::ObjectData* data);

    // Called by every setter: refuses a change of an object not open for write and lets the
    // host record the object's state before the first change of a command.
    Acad::ErrorStatus assertWriteEnabled();

private:
    friend struct wb::db::Access;
    wb::db::ObjectData* m_data;
};

class AcDbEntity : public AcDbObject {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbEntity)
    AcDbEntity();

protected:
    explicit AcDbEntity(wb::db::ObjectData* data);
};

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return m_working; }
    void setWorkingDatabase(AcDbDatabase* db) { m_working = db; }

private:
    AcDbDatabase* m_working = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();

class AcDbDatabase {
public:
    // A new drawing with the metric defaults (or an empty one for a reader to fill).
    explicit AcDbDatabase(bool buildDefaultDrawing = true);
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    AcGePoint3d ucsorg() const;
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);

private:
    friend class wb::db::DatabaseImpl;
    std::unique_ptr<wb::db::DatabaseImpl> m_impl;
};

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
