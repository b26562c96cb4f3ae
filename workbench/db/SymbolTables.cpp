#include <cmath>
#include <cstring>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/db/SymbolName.h"
#include "workbench/db/Validate.h"

using wb::db::Access;
using wb::db::cp1251ToUtf8;
using wb::db::utf8ToCp1251;

namespace {

// Characters the host family does not allow in symbol names.
bool isValidSymbolName(const std::string& utf8)
{
    return !utf8.empty() && utf8.size() <= 255 && utf8.find_first_of("<>/\\\":;?*|,=`") == std::string::npos;
}

wb::db::DatabaseImpl* databaseOf(const AcDbObject& o)
{
    const AcDbStub* stub = Access::stub(o);
    return stub ? stub->database : nullptr;
}

}  // namespace

namespace wb::db {

struct IteratorData {
    std::vector<AcDbObjectId> ids;
    long index = 0;
};

}  // namespace wb::db

AcDbSymbolTableRecord::AcDbSymbolTableRecord(wb::db::ObjectData* data) : AcDbObject(data) {}
AcDbSymbolTable::AcDbSymbolTable() : AcDbObject(new wb::db::SymbolTableData) {}
AcDbBlockTableRecord::AcDbBlockTableRecord() : AcDbSymbolTableRecord(new wb::db::BlockTableRecordData) {}
AcGePoint3d AcDbBlockTableRecord::origin() const { return Access::origin(*this); }
AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() : AcDbSymbolTableRecord(new wb::db::TextStyleTableRecordData) {}
double AcDbTextStyleTableRecord::textSize() const { return Access::fields(*this).textSize; }
double AcDbTextStyleTableRecord::xScale() const { return Access::fields(*this).xScale; }
double AcDbTextStyleTableRecord::obliquingAngle() const { return Access::fields(*this).oblique; }

AcDbSymbolTableIterator::AcDbSymbolTableIterator() : m_data(new wb::db::IteratorData) {}
AcDbSymbolTableIterator::~AcDbSymbolTableIterator() { delete m_data; }

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::string& name) const
{
    name = utf8ToCp1251(Access::name(*this));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name)
{
    const std::string utf8 = cp1251ToUtf8(name ? name : "");
    if (!isValidSymbolName(utf8))
        return Acad::eInvalidInput;
    if (wb::db::DatabaseImpl* db = databaseOf(*this)) {
        const AcDbObjectId other = db->findRecord(ownerId(), utf8);
        if (!other.isNull() && other != objectId())
            return Acad::eDuplicateRecordName;
    }
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::name(*this) = utf8;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const
{
    const std::string utf8 = cp1251ToUtf8(name ? name : "");
    wb::db::DatabaseImpl* db = databaseOf(*this);
    id = AcDbObjectId::kNull;
    if (!db || utf8.empty())
        return Acad::eKeyNotFound;
    for (AcDbObjectId rec : Access::records(*this)) {
        const auto* record = static_cast<const AcDbSymbolTableRecord*>(db->peek(rec));
        if (record && (getErased || !db->isErased(rec)) && wb::db::sameSymbolName(Access::name(*record), utf8)) {
            id = rec;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

bool AcDbSymbolTable::has(const char* name) const
{
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    if (!record)
        return Acad::eNullObjectPointer;
    if (!record->isNewObject())
        return Acad::eAlreadyInDb;
    wb::db::DatabaseImpl* db = databaseOf(*this);
    if (!db)
        return Acad::eNoDatabase;
    if (!isValidSymbolName(Access::name(*record)))
        return Acad::eInvalidInput;
    if (!db->findRecord(objectId(), Access::name(*record)).isNull())
        return Acad::eDuplicateRecordName;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    id = db->add(std::unique_ptr<AcDbObject>(record), objectId());
    Access::records(*this).push_back(id);
    // The caller closes the new record, as after any open for write.
    Access::setOpen(*record, AcDb::kForWrite, 0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIteratorFor(AcDbSymbolTableIterator& it, bool atBeginning,
                                                  bool skipDeleted) const
{
    it.m_data->ids = Access::records(*this);
    it.start(atBeginning, skipDeleted);
    return Acad::eOk;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    m_data->index = atBeginning ? 0 : static_cast<long>(m_data->ids.size()) - 1;
    if (skipDeleted)
        skipErased(atBeginning);
}

bool AcDbSymbolTableIterator::done() const { return m_data->index < 0 || m_data->index >= static_cast<long>(m_data->ids.size()); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    m_data->index += forward ? 1 : -1;
    if (skipDeleted)
        skipErased(forward);
}

void AcDbSymbolTableIterator::skipErased(bool forward)
{
    while (!done() && m_data->ids[static_cast<std::size_t>(m_data->index)].stub()->erased)
        m_data->index += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidInput;
    id = m_data->ids[static_cast<std::size_t>(m_data->index)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErased) const
{
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk)
        return es;
    AcDbObject* obj = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased); es != Acad::eOk)
        return es;
    record = static_cast<AcDbSymbolTableRecord*>(obj);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableIterator::getRecord(AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                                                        bool openErased) const
{
    AcDbSymbolTableRecord* base = nullptr;
    if (const Acad::ErrorStatus es = AcDbSymbolTableIterator::getRecord(base, mode, openErased); es != Acad::eOk)
        return es;
    record = static_cast<AcDbTextStyleTableRecord*>(base);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTable::newIterator(AcDbTextStyleTableIterator*& it, bool atBeginning,
                                                  bool skipDeleted) const
{
    it = new AcDbTextStyleTableIterator();
    return newIteratorFor(*it, atBeginning, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTable::getAt(const char* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErased) const
{
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased); es != Acad::eOk)
        return es;
    AcDbObject* obj = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased); es != Acad::eOk)
        return es;
    record = static_cast<AcDbBlockTableRecord*>(obj);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    if (!entity)
        return Acad::eNullObjectPointer;
    if (!entity->isNewObject())
        return Acad::eAlreadyInDb;
    wb::db::DatabaseImpl* db = databaseOf(*this);
    if (!db)
        return Acad::eNoDatabase;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    // A text made with height or width factor 0, or without a style, gets what the host's TEXT
    // command would give it: TEXTSIZE, 1 and the drawing's current style.
    const auto currentStyle = [db] {
        return db->findRecord(db->textStyleTable(), db->header().stringOr("TEXTSTYLE", "Standard"));
    };
    if (auto* text = AcDbText::cast(entity)) {
        if (!wb::db::isPositiveFinite(text->height()))
            Access::height(*text) = db->header().realOr("TEXTSIZE", 2.5);
        if (!wb::db::isPositiveFinite(text->widthFactor()))
            Access::widthFactor(*text) = 1.0;
        if (text->textStyle().isNull())
            Access::style(*text) = currentStyle();
    }
    if (auto* mtext = AcDbMText::cast(entity); mtext && mtext->textStyle().isNull())
        Access::style(*mtext) = currentStyle();
    Access::layer(*entity) = db->header().stringOr("CLAYER", "0");
    id = db->add(std::unique_ptr<AcDbObject>(entity), objectId());
    Access::entities(*this).push_back(id);
    Access::setOpen(*entity, AcDb::kForWrite, 0);
    return Acad::eOk;
}

std::string AcDbTextStyleTableRecord::fileName() const { return utf8ToCp1251(Access::fields(*this).fileName); }

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const char* name)
{
    if (!name)
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::fields(*this).fileName = cp1251ToUtf8(name);
    return Acad::eOk;
}

std::string AcDbTextStyleTableRecord::bigFontFileName() const { return utf8ToCp1251(Access::fields(*this).bigFontName); }

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const char* name)
{
    if (!name)
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::fields(*this).bigFontName = cp1251ToUtf8(name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    if (!std::isfinite(size) || size < 0.0)
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::fields(*this).textSize = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale)
{
    if (!wb::db::isPositiveFinite(scale))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::fields(*this).xScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double radians)
{
    if (!wb::db::isAllowedOblique(radians))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
        return es;
    Access::fields(*this).oblique = radians;
    return Acad::eOk;
}

// The TrueType description is kept as the style's xdata keeps it: bits 0-7 pitch and family,
// 8-15 charset, bit 24 italic, bit 25 bold.
Acad::ErrorStatus AcDbTextStyleTableRecord::font(std::string& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const
{
    typeface = utf8ToCp1251(Access::fields(*this).typeface);
    if (Access::fields(*this).typeface.empty()) {
        bold = italic = false;
        charset = 0;
        pitchAndFamily = 0;
        return Acad::eOk;
    }
    pitchAndFamily = Access::fields(*this).fontFlags & 0xFF;
    charset = (Access::fields(*this).fontFlags >> 8) & 0xFF;
    italic = (Access::fields(*this).fontFlags & 0x1000000) != 0;
    bold = (Access::fields(*this).fontFlags & 0x2000000) != 0;
    return Acad::eOk;
}
