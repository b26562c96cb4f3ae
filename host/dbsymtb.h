// Symbol tables and their records: blocks and text styles.
#pragma once
#include <string>
#include <vector>

#include "host/dbmain.h"

class AcDbEntity;
class AcDbSymbolTableRecord;
class AcDbBlockTableRecord;
class AcDbTextStyleTableRecord;
class AcDbSymbolTableIterator;
class AcDbTextStyleTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSymbolTableRecord)

    Acad::ErrorStatus getName(std::string& name) const;
    Acad::ErrorStatus setName(const char* name);

private:
    friend struct wb::db::Access;
    std::string m_name;  // UTF-8
    int m_flags = 0;     // DXF 70
};

class AcDbSymbolTable : public AcDbObject {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSymbolTable)

    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
    bool has(const char* name) const;
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);

protected:
    Acad::ErrorStatus newIteratorFor(AcDbSymbolTableIterator& it, bool atBeginning, bool skipDeleted) const;

private:
    friend struct wb::db::Access;
    std::vector<AcDbObjectId> m_records;  // in file order
};

class AcDbSymbolTableIterator {
public:
    virtual ~AcDbSymbolTableIterator() = default;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;

private:
    friend class AcDbSymbolTable;
    void skipErased(bool forward);
    std::vector<AcDbObjectId> m_ids;
    long m_index = 0;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockTableRecord)

    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    AcGePoint3d origin() const { return m_origin; }

private:
    friend struct wb::db::Access;
    std::vector<AcDbObjectId> m_entities;  // in file order
    AcGePoint3d m_origin;
};

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockTable)
    using AcDbSymbolTable::getAt;

    Acad::ErrorStatus getAt(const char* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    AcDbTextStyleTableRecord() = default;

    std::string fileName() const;
    Acad::ErrorStatus setFileName(const char* name);
    std::string bigFontFileName() const;
    Acad::ErrorStatus setBigFontFileName(const char* name);
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const { return m_oblique; }
    Acad::ErrorStatus setObliquingAngle(double radians);

    // The TrueType face of the style; an SHX style succeeds with an empty typeface and charset 0.
    Acad::ErrorStatus font(std::string& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;

private:
    friend struct wb::db::Access;
    std::string m_fileName;     // UTF-8
    std::string m_bigFontName;  // UTF-8
    std::string m_typeface;     // UTF-8, from the style's TrueType xdata
    int m_fontFlags = 0;        // xdata 1071: bold, italic, charset, pitch and family
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_oblique = 0.0;
    double m_lastHeight = 2.5;
    int m_generation = 0;
};

class AcDbTextStyleTableIterator : public AcDbSymbolTableIterator {
public:
    Acad::ErrorStatus getRecord(AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                                bool openErased = false) const;
};

class AcDbTextStyleTable : public AcDbSymbolTable {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbTextStyleTable)

    Acad::ErrorStatus newIterator(AcDbTextStyleTableIterator*& it, bool atBeginning = true,
                                  bool skipDeleted = true) const;
};
