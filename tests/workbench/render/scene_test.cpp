// Model space as it is drawn: block references bring their block's text placed by their
// insertion point, scale and rotation, then their attributes; attribute definitions of a
// referenced block show only when constant, and then their value.
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingPainter.h"
#include "TestDrawing.h"
#include "TestFonts.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/render/DrawingRenderer.h"

namespace {

using wb::db::Access;

class Scene : public testing::Test {
protected:
    void SetUp() override
    {
        folder.write("box.shx", compileSource(boxFontSource()));
        fonts = testFonts(folder.path().string());
        style = drawing.addStyle("BOX", "box");
    }

    AcDbText* text(AcDbText* entity, const char* value, double x, double y)
    {
        Access::text(*entity) = value;
        Access::setTextFields(*entity, AcGePoint3d(x, y, 0), AcGePoint3d(x, y, 0), 10, 0, 1, 0, AcDb::kTextLeft,
                              AcDb::kTextBase, style);
        return entity;
    }

    // Block "B" (origin 5,0): TEXT "A" at (5,0), a constant definition "B" (tag "AA") at
    // (5,20), a variable one (tag "BB") at (5,40); a reference at (100,0), scaled by 2 and turned
    // a quarter, with the attribute "1" at (0,-50).
    void buildReference()
    {
        wb::db::DatabaseImpl& db = drawing.database().impl();
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(drawing.database().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord;
        ASSERT_EQ(block->setName("B"), Acad::eOk);
        Access::origin(*block) = AcGePoint3d(5, 0, 0);
        AcDbObjectId blockId;
        ASSERT_EQ(table->add(blockId, block), Acad::eOk);
        block->close();
        table->close();

        auto& members = Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(blockId)->object.get()));
        members.push_back(db.add(std::unique_ptr<AcDbObject>(text(new AcDbText, "A", 5, 0)), blockId));
        auto* constant = new AcDbAttributeDefinition;
        text(constant, "B", 5, 20);
        Access::tag(*constant) = "AA";
        Access::flags(*constant) = 2;
        members.push_back(db.add(std::unique_ptr<AcDbObject>(constant), blockId));
        auto* variable = new AcDbAttributeDefinition;
        text(variable, "", 5, 40);
        Access::tag(*variable) = "BB";
        members.push_back(db.add(std::unique_ptr<AcDbObject>(variable), blockId));

        auto* insert = new AcDbBlockReference;
        Access::block(*insert) = blockId;
        Access::position(*insert) = AcGePoint3d(100, 0, 0);
        Access::scale(*insert)[0] = Access::scale(*insert)[1] = 2;
        Access::rotation(*insert) = M_PI / 2;
        const AcDbObjectId insertId = db.add(std::unique_ptr<AcDbObject>(insert), db.modelSpace());
        Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(db.modelSpace())->object.get())).push_back(insertId);
        Access::attributes(*insert).push_back(db.add(std::unique_ptr<AcDbObject>(text(new AcDbAttribute, "1", 0, -50)), insertId));
    }

    TempFolder folder;
    std::unique_ptr<wb::render::FontLibrary> fonts;
    TestDrawing drawing;
    AcDbObjectId style;
};

TEST_F(Scene, BlockReferencesPlaceTheirTextAndAttributes)
{
    buildReference();
    const wb::render::DrawingContext context(drawing.database(), *fonts);
    const wb::render::ModelSpaceScene scene = wb::render::collectModelSpace(context);
    ASSERT_EQ(scene.texts.size(), 3u);
    const std::u32string drawn[] = {U"A", U"B", U"1"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(record(scene.texts[i]).text(), drawn[i]) << i;
    // "A" at the block's origin lands on the insertion point, turned and twice the size.
    const auto& a = scene.texts[0].box.corners;
    EXPECT_NEAR(a[0].x(), 100, 1e-9);
    EXPECT_NEAR(a[0].y(), 0, 1e-9);
    EXPECT_NEAR(a[1].y(), 12, 1e-9);   // 6 wide, doubled, along the y axis
    EXPECT_NEAR(a[3].x(), 80, 1e-9);   // 10 high, doubled, towards -x
    // The constant definition's 20 above the origin is 40 to the left.
    EXPECT_NEAR(scene.texts[1].box.corners[0].x(), 60, 1e-9);
    // The attribute stands where it is.
    EXPECT_NEAR(scene.texts[2].box.corners[0].y(), -50, 1e-9);
    EXPECT_NEAR(scene.extents.bottom, -50, 1e-9);
}

TEST_F(Scene, ReferenceToItselfIsCutOff)
{
    buildReference();
    wb::db::DatabaseImpl& db = drawing.database().impl();
    const AcDbObjectId blockId = db.findRecord(db.blockTable(), "B");
    auto* inner = new AcDbBlockReference;
    Access::block(*inner) = blockId;
    Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(blockId)->object.get()))
        .push_back(db.add(std::unique_ptr<AcDbObject>(inner), blockId));
    const wb::render::ModelSpaceScene scene = wb::render::collectModelSpace(wb::render::DrawingContext(drawing.database(), *fonts));
    EXPECT_EQ(scene.texts.size(), 3u);
}

}  // namespace
