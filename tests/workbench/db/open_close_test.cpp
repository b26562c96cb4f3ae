/*
 * Checks the open and close protocol of database objects through error codes: who may hold an
 * object open at once, which ids are refused, and what setters accept. Each test appends a text to
 * the fixture's drawing, which hands back an id with the object closed, then opens it by that id.
 * Every successful open must be paired with a close, because one left open blocks later opens for
 * write.
 */
#include <cmath>
#include <limits>

#include "db_fixture.h"
#include "host/acedads.h"

using OpenClose = DbFixture;

TEST_F(OpenClose, SecondOpenForWriteFailsAndReadersShare)
{
    const AcDbObjectId id = addText("a");
    AcDbEntity* first = nullptr;
    AcDbEntity* second = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(first, id, AcDb::kForWrite), Acad::eOk);
    // An open for write is exclusive: it shuts out a second writer and readers too, and the
    // refused calls leave the pointer null.
    EXPECT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForWrite), Acad::eWasOpenedForWrite);
    EXPECT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForRead), Acad::eWasOpenedForWrite);
    EXPECT_EQ(second, nullptr);
    first->close();

    ASSERT_EQ(acdbOpenAcDbEntity(first, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForRead), Acad::eOk);
    // One reader is enough to refuse a writer. The refused call must leave second pointing at the
    // object it already holds for read, because it is closed through that pointer below.
    EXPECT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForWrite), Acad::eWasOpenedForRead);
    first->close();
    second->close();
    ASSERT_EQ(acdbOpenAcDbEntity(first, id, AcDb::kForWrite), Acad::eOk);
    first->close();
}

TEST_F(OpenClose, NullAndErasedAndWrongKind)
{
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, AcDbObjectId::kNull, AcDb::kForWrite), Acad::eNullObjectId);

    const AcDbObjectId id = addText("gone");
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->erase(true), Acad::eOk);
    ent->close();
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eWasErased);
    // The last argument admits erased objects; without it the same id gives eWasErased.
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(ent->isErased());
    ent->close();

    AcDbObject* obj = nullptr;
    // A text style table is a database object but no entity, so the entity call refuses it and the
    // general one opens it.
    EXPECT_EQ(acdbOpenAcDbEntity(ent, wb::db::impl(db).textStyleTable(), AcDb::kForRead), Acad::eWrongObjectType);
    ASSERT_EQ(acdbOpenAcDbObject(obj, wb::db::impl(db).textStyleTable(), AcDb::kForRead), Acad::eOk);
    obj->close();
}

TEST_F(OpenClose, SettersNeedWriteAndRefuseBadValues)
{
    const AcDbObjectId id = addText("x", 3.5);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    auto* text = AcDbText::cast(ent);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->setTextString("y"), Acad::eNotOpenForWrite);
    text->close();

    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    text = AcDbText::cast(ent);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is in the list because it fails every ordered comparison, so a test such as "value <= 0"
    // alone would let it through.
    for (double bad : {0.0, -1.0, nan, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(text->setHeight(bad), Acad::eInvalidInput) << bad;
        EXPECT_EQ(text->setWidthFactor(bad), Acad::eInvalidInput) << bad;
    }
    EXPECT_EQ(text->setHeight(5.0), Acad::eOk);
    EXPECT_EQ(text->setTextStyle(AcDbObjectId::kNull), Acad::eNullObjectId);
    // Angles are in radians: 1.6 lies just past a right angle (about 1.5708), while 0.2618 is 15
    // degrees.
    EXPECT_EQ(text->setOblique(1.6), Acad::eInvalidInput);
    EXPECT_EQ(text->setOblique(0.2617993877991494), Acad::eOk);
    text->close();

    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    text = AcDbText::cast(ent);
    // Reopening shows that the refused calls left no trace: the text is still "x" and the width
    // factor 1.0, and only the accepted height and oblique angle changed. The style is set
    // although the text was created with a null style id.
    EXPECT_EQ(text->textString(), "x");
    EXPECT_EQ(text->height(), 5.0);
    EXPECT_EQ(text->widthFactor(), 1.0);
    EXPECT_FALSE(text->textStyle().isNull());
    EXPECT_DOUBLE_EQ(text->oblique(), 0.2617993877991494);
    text->close();
}

TEST_F(OpenClose, ZeroHeightAndWidthTakeTheHostDefaults)
{
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), "", AcDbObjectId::kNull, 0.0, 0.0);
    const AcDbObjectId id = appendToModelSpace(text);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(AcDbText::cast(ent)->height(), 2.5);
    EXPECT_EQ(AcDbText::cast(ent)->widthFactor(), 1.0);
    ent->close();
}

TEST_F(OpenClose, EntityNamesRoundTrip)
{
    const AcDbObjectId id = addText("n");
    ads_name name = {0, 0};
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
    EXPECT_EQ(back, id);
    ads_name again = {0, 0};
    acdbGetAdsName(again, id);
    EXPECT_TRUE(name[0] == again[0] && name[1] == again[1]);

    // The null id yields no name, and the pair left after that failure leads to no object.
    ads_name none = {0, 0};
    EXPECT_NE(acdbGetAdsName(none, AcDbObjectId::kNull), Acad::eOk);
    EXPECT_NE(acdbGetObjectId(back, none), Acad::eOk);
}

TEST_F(OpenClose, EntitiesOnALockedLayerOpenOnlyForRead)
{
    const AcDbObjectId id = addText("locked");
    // The second flag is the lock. The text was given no layer and yet is refused, so it lies on
    // layer "0"; the lock is looked up at each open, and resetting the state lets writers in
    // again.
    wb::db::impl(db).layers().set("0", wb::db::LayerState{false, true});
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    ent->close();
    wb::db::impl(db).layers().set("0", wb::db::LayerState{});
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->close();
}
