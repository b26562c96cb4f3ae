/*
 * Checks that changes made between beginCommand and endCommand are undone and redone as one step,
 * named after the command. Both tests edit through the ordinary open and close calls, then read
 * the results back by peek, which needs no open.
 */
#include "db_fixture.h"
#include "workbench/db/Access.h"

using Undo = DbFixture;

namespace {

std::string textOf(AcDbDatabase& db, AcDbObjectId id)
{
    const auto* text = AcDbText::cast(wb::db::impl(db).peek(id));
    return text ? wb::db::Access::text(*text) : std::string("<none>");
}

}  // namespace

TEST_F(Undo, WholeCommandIsUndoneAndRedoneExactly)
{
    const AcDbObjectId kept = addText("before", 2.5);
    auto& undo = wb::db::impl(db).undo();

    undo.beginCommand("CZENDRY");
    AcDbEntity* ent = nullptr;
    acdbOpenAcDbEntity(ent, kept, AcDb::kForWrite);
    AcDbText::cast(ent)->setTextString("a");
    AcDbText::cast(ent)->setTextString("ab");
    AcDbText::cast(ent)->setHeight(7.0);
    ent->close();
    // Created and erased within one command, so it must stay erased after the undo and after the
    // redo.
    const AcDbObjectId created = addText("new", 1.0);
    acdbOpenAcDbEntity(ent, created, AcDb::kForWrite);
    ent->erase(true);
    ent->close();
    const AcDbObjectId second = addText("second", 1.0);
    undo.endCommand();

    // The erased text still counts in the space's list, giving three entries; undo takes both new
    // ones out and leaves one.
    EXPECT_EQ(wb::db::impl(db).entitiesOf(wb::db::impl(db).modelSpace()).size(), 3u);
    EXPECT_EQ(undo.undo(), "CZENDRY");
    EXPECT_EQ(textOf(db, kept), "before");
    EXPECT_EQ(AcDbText::cast(wb::db::impl(db).peek(kept))->height(), 2.5);
    EXPECT_EQ(wb::db::impl(db).entitiesOf(wb::db::impl(db).modelSpace()).size(), 1u);
    EXPECT_TRUE(wb::db::impl(db).isErased(second));
    EXPECT_TRUE(wb::db::impl(db).isErased(created));

    EXPECT_EQ(undo.redo(), "CZENDRY");
    // Redo restores the last of the two strings, not the one in between.
    EXPECT_EQ(textOf(db, kept), "ab");
    EXPECT_EQ(AcDbText::cast(wb::db::impl(db).peek(kept))->height(), 7.0);
    EXPECT_FALSE(wb::db::impl(db).isErased(second));
    EXPECT_TRUE(wb::db::impl(db).isErased(created));
    EXPECT_EQ(textOf(db, second), "second");

    // Neither undo nor redo may leave the object open, or this open for write would fail.
    AcDbEntity* again = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(again, kept, AcDb::kForWrite), Acad::eOk);
    again->close();
}

TEST_F(Undo, NothingOutsideCommandsAndNewCommandDropsRedo)
{
    auto& undo = wb::db::impl(db).undo();
    addText("loaded");
    EXPECT_FALSE(undo.canUndo());

    undo.beginCommand("A");
    addText("a");
    undo.endCommand();
    undo.undo();
    EXPECT_TRUE(undo.canRedo());
    undo.beginCommand("B");
    addText("b");
    undo.endCommand();
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(undo.undo(), "B");
    // A was undone and then dropped when B was recorded, so nothing is left and the name is empty.
    EXPECT_EQ(undo.undo(), "");
}
