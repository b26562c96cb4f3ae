// Symbol tables and their records: blocks and text styles.
#pragma once
#include <string>

#include "host/dbmain.h"

class AcDbEntity;
class AcDbSymbolTableRecord;
class AcDbBlockTableRecord;
class AcDbTextStyleTableRecord;
class AcDbSymbolTableIterator;
class AcDbTextStyleTableIterator;

namespace wb::db {
// Only declared here, so the iteration state can change without altering the layout of the
// iterator classes.
struct IteratorData;
}

// The one constructor declared here is protected and takes host data, so records are created
// through a derived class.
class AcDbSymbolTableRecord : public AcDbObject {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSymbolTableRecord)

    Acad::ErrorStatus getName(std::string& name) const;
    Acad::ErrorStatus setName(const char* name);

protected:
    explicit AcDbSymbolTableRecord(wb::db::ObjectData* data);
};

// Finds records by name and hands out their ids; a record still has to be opened by its id before
// it is read or changed.
class AcDbSymbolTable : public AcDbObject {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSymbolTable)

    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
    bool has(const char* name) const;
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    // Also hands back the id of the added record, which spares the caller a lookup by name.
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);

protected:
    AcDbSymbolTable();
    // Takes an iterator that already exists, so a derived table can pass one of its own iterator
    // type.
    Acad::ErrorStatus newIteratorFor(AcDbSymbolTableIterator& it, bool atBeginning, bool skipDeleted) const;
};

// A walk tests done() before it asks for a record and calls step() after it. Pass the same
// skipDeleted to start() and step(), or erased records are treated differently at the first
// position and later ones.
class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator();
    // Copying is ruled out because m_data is a raw pointer, and two iterators would end up sharing
    // one state.
    AcDbSymbolTableIterator(const AcDbSymbolTableIterator&) = delete;
    AcDbSymbolTableIterator& operator=(const AcDbSymbolTableIterator&) = delete;
    virtual ~AcDbSymbolTableIterator();

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    // Opens the record in the given mode, so the caller has to close it; getRecordId() leaves it
    // unopened.
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;

private:
    friend class AcDbSymbolTable;
    // Takes the direction because a backward walk has to pass erased records backwards.
    void skipErased(bool forward);
    wb::db::IteratorData* m_data;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockTableRecord)

    AcDbBlockTableRecord();

    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    AcGePoint3d origin() const;
};

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockTable)
    AcDbBlockTable() = default;
    using AcDbSymbolTable::getAt;

    // Opens the record at once instead of giving its id. This overload alone would hide the
    // inherited getAt by id, which is why the using declaration above is needed.
    Acad::ErrorStatus getAt(const char* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    AcDbTextStyleTableRecord();

    std::string fileName() const;
    Acad::ErrorStatus setFileName(const char* name);
    std::string bigFontFileName() const;
    Acad::ErrorStatus setBigFontFileName(const char* name);
    double textSize() const;
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const;
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const;
    // The angle is in radians, so a slant of 15 degrees is passed as about 0.2618.
    Acad::ErrorStatus setObliquingAngle(double radians);

    // The TrueType face of the style; an SHX style succeeds with an empty typeface and charset 0.
    Acad::ErrorStatus font(std::string& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;
};

class AcDbTextStyleTableIterator : public AcDbSymbolTableIterator {
public:
    // Gives the record in its own type, so no cast is needed. It hides the base getRecord rather
    // than overriding it, as the parameter type differs.
    Acad::ErrorStatus getRecord(AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;
};

class AcDbTextStyleTable : public AcDbSymbolTable {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbTextStyleTable)
    AcDbTextStyleTable() = default;

    // The iterator comes back through the pointer, and the caller deletes it after the walk.
    Acad::ErrorStatus newIterator(AcDbTextStyleTableIterator*& it, bool atBeginning = true,
                                  bool skipDeleted = true) const;
};
