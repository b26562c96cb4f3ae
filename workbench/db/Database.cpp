#include <memory>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing) : m_impl(std::make_unique<wb::db::DatabaseImpl>(*this))
{
    if (buildDefaultDrawing)
        m_impl->buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase()
{
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

AcGePoint3d AcDbDatabase::ucsorg() const { return m_impl->header().pointOr("UCSORG", AcGePoint3d::kOrigin); }

namespace {

template <class Table>
Acad::ErrorStatus openTable(AcDbObjectId id, Table*& table, AcDb::OpenMode mode)
{
    AcDbObject* obj = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode);
    if (es != Acad::eOk)
        return es;
    table = static_cast<Table*>(obj);
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
{
    return openTable(m_impl->blockTable(), table, mode);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
{
    return openTable(m_impl->textStyleTable(), table, mode);
}

namespace wb::db {

// A new drawing as a metric template gives it: the two layout blocks, the Standard style and
// the header variables a draughtsman expects.
void DatabaseImpl::buildDefaultDrawing()
{
    const AcDbObjectId blocks = add(std::make_unique<AcDbBlockTable>(), AcDbObjectId::kNull);
    const AcDbObjectId styles = add(std::make_unique<AcDbTextStyleTable>(), AcDbObjectId::kNull);
    setTables(blocks, styles);

    for (const char* name : {"*Model_Space", "*Paper_Space"}) {
        auto record = std::make_unique<AcDbBlockTableRecord>();
        Access::name(*record) = name;
        const AcDbObjectId id = add(std::move(record), blocks);
        Access::records(*static_cast<AcDbBlockTable*>(stubOf(blocks)->object())).push_back(id);
    }
    auto standard = std::make_unique<AcDbTextStyleTableRecord>();
    Access::name(*standard) = "Standard";
    Access::fileName(*standard) = "txt";
    const AcDbObjectId standardId = add(std::move(standard), styles);
    Access::records(*static_cast<AcDbTextStyleTable*>(stubOf(styles)->object())).push_back(standardId);

    m_header.set("ACADVER", std::string("AC1018"));
    m_header.set("DWGCODEPAGE", std::string("ANSI_1251"));
    m_header.set("TILEMODE", 1);
    m_header.set("TEXTSTYLE", std::string("Standard"));
    m_header.set("TEXTSIZE", 2.5);
    m_header.set("LUNITS", 2);
    m_header.set("LUPREC", 4);
    m_header.set("DIMZIN", 8);
    m_header.set("UCSORG", AcGePoint3d::kOrigin);
    m_header.set("INSBASE", AcGePoint3d::kOrigin);
    m_header.set("ORTHOMODE", 0);
    m_modified.clear();
}

}  // namespace wb::db
