/*
 * Checks symbol tables and block table records: adding, finding, erasing and iterating text
 * styles, and which space an appended entity belongs to. Styles go in through addStyle, which
 * leaves table and record closed, so a test can open them again in the mode it needs. Lookups go
 * through the table, while the last test reads the database implementation directly.
 */
#include <cmath>

#include "db_fixture.h"

using Tables = DbFixture;

namespace {

// Returns the new record's id, or the null id if the table refuses it. Ownership hangs on the
// result of add: an accepted record belongs to the database and is only closed, a refused one is
// still the caller's and must be deleted.
AcDbObjectId addStyle(AcDbDatabase& db, const char* name, const char* file)
{
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord();
    EXPECT_EQ(record->setName(name), Acad::eOk);
    record->setFileName(file);
    AcDbObjectId id;
    const Acad::ErrorStatus es = table->add(id, record);
    if (es == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return es == Acad::eOk ? id : AcDbObjectId::kNull;
}

}  // namespace

TEST_F(Tables, StyleAddLookupAndDuplicate)
{
    const AcDbObjectId qpx = addStyle(db, "QPX", "Qpx.shx");
    ASSERT_FALSE(qpx.isNull());
    // Style names are compared without regard to case, so "qpx" is a duplicate of "QPX".
    EXPECT_TRUE(addStyle(db, "qpx", "other.shx").isNull());

    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(table->getAt("QPX", found), Acad::eOk);
    EXPECT_EQ(found, qpx);
    // found still holds the QPX id here, so the null check proves that a failed lookup clears it.
    EXPECT_NE(table->getAt("", found), Acad::eOk);
    EXPECT_TRUE(found.isNull());
    EXPECT_NE(table->getAt("Nope", found), Acad::eOk);
    table->close();

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, qpx, AcDb::kForRead), Acad::eOk);
    auto* style = AcDbTextStyleTableRecord::cast(obj);
    EXPECT_EQ(style->fileName(), "Qpx.shx");
    // The starting values differ from the expected ones, so the checks show that font really
    // writes its results. A style made from a font file has an empty face name.
    std::string face = "x";
    bool bold = true, italic = true;
    int charset = 5, pitch = 5;
    EXPECT_EQ(style->font(face, bold, italic, charset, pitch), Acad::eOk);
    EXPECT_EQ(face, "");
    EXPECT_EQ(charset, 0);
    obj->close();
}

TEST_F(Tables, ErasedRecordsAreNeitherFoundNorIterated)
{
    const AcDbObjectId temp = addStyle(db, "Temp", "a.shx");
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, temp, AcDb::kForWrite), Acad::eOk);
    obj->erase(true);
    obj->close();

    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId found;
    EXPECT_NE(table->getAt("Temp", found), Acad::eOk);
    // With the third argument true, the lookup also considers erased records.
    EXPECT_EQ(table->getAt("Temp", found, true), Acad::eOk);
    AcDbTextStyleTableIterator* it = nullptr;
    table->newIterator(it);
    std::vector<std::string> names;
    for (it->start(); !it->done(); it->step()) {
        AcDbTextStyleTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record, AcDb::kForRead), Acad::eOk);
        std::string name;
        record->getName(name);
        names.push_back(name);
        record->close();
    }
    // The iterator belongs to the caller and is deleted before its table is closed.
    delete it;
    table->close();
    // "Standard" comes with a new drawing, so it is what remains once Temp is erased.
    EXPECT_EQ(names, std::vector<std::string>{"Standard"});
}

TEST_F(Tables, StyleObliqueChangesTheRecordNotTheTexts)
{
    const AcDbObjectId textId = addText("t", 2.5);
    AcDbTextStyleTable* table = nullptr;
    db.getSymbolTable(table, AcDb::kForRead);
    AcDbObjectId standard;
    table->getAt("Standard", standard);
    table->close();

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, standard, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(AcDbTextStyleTableRecord::cast(obj)->setObliquingAngle(0.25), Acad::eOk);
    EXPECT_EQ(AcDbTextStyleTableRecord::cast(obj)->setName("a<b"), Acad::eInvalidInput);
    obj->close();

    AcDbEntity* ent = nullptr;
    acdbOpenAcDbEntity(ent, textId, AcDb::kForRead);
    // A text carries its own oblique angle, so the 0.25 set on its style does not reach it.
    EXPECT_EQ(AcDbText::cast(ent)->oblique(), 0.0);
    ent->close();
}

TEST_F(Tables, AppendGoesToTheNamedSpace)
{
    const AcDbObjectId id = addText("m");
    EXPECT_EQ(wb::db::impl(db).peek(id)->ownerId(), wb::db::impl(db).modelSpace());
    const auto& entities = wb::db::impl(db).entitiesOf(wb::db::impl(db).modelSpace());
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0], id);
    EXPECT_TRUE(wb::db::impl(db).entitiesOf(wb::db::impl(db).paperSpace()).empty());
    EXPECT_NE(wb::db::impl(db).handleOf(id), 0u);
    // A handle is nonzero and leads back to the same id.
    EXPECT_EQ(wb::db::impl(db).byHandle(wb::db::impl(db).handleOf(id)), id);
}
