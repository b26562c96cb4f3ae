// Model space as the window and --render draw it: block references bring their block's text placed by their
// insertion point, scale and rotation, then their attributes; attribute definitions of a
// referenced block show only when constant, and then their value.
#include <gtest/gtest.h>

#include <cmath>

#include "recording_painter.h"
#include "test_drawing.h"
#include "test_fonts.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/gui/Scene.h"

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
        wb::db::DatabaseImpl& db = wb::db::impl(drawing.database());
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(drawing.database().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord;
        ASSERT_EQ(block->setName("B"), Acad::eOk);
        Access::origin(*block) = AcGePoint3d(5, 0, 0);
        AcDbObjectId blockId;
        ASSERT_EQ(table->add(blockId, block), Acad::eOk);
        block->close();
        table->close();

        auto& members = Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(blockId)->object()));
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
        Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(db.modelSpace())->object())).push_back(insertId);
        Access::attributes(*insert).push_back(db.add(std::unique_ptr<AcDbObject>(text(new AcDbAttribute, "1", 0, -50)), insertId));
    }

    TempFolder folder;
    std::unique_ptr<wb::render::FontLibrary> fonts;
    TestDrawing drawing;
    AcDbObjectId style;

    // The laid-out texts of model space, in drawing order.
    std::vector<const wb::render::TextLayout*> texts()
    {
        scene.rebuild(drawing.database(), wb::db::impl(drawing.database()).modelSpace(), fonts.get());
        std::vector<const wb::gui::Scene::Item*> items;
        scene.itemsIn(*scene.extents(), items);
        std::vector<const wb::render::TextLayout*> out;
        for (const wb::gui::Scene::Item* item : items)
            for (const wb::gui::TextGraphic& text : item->graphics.texts)
                out.push_back(scene.layoutOf(text));
        return out;
    }

    wb::gui::Scene scene;
};

TEST_F(Scene, BlockReferencesPlaceTheirTextAndAttributes)
{
    buildReference();
    const auto laidOut = texts();
    ASSERT_EQ(laidOut.size(), 3u);
    // Attributes first, then the block's own text.
    const std::u32string drawn[] = {U"1", U"A", U"B"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(laidOut[i]) << i;
        EXPECT_EQ(record(*laidOut[i]).text(), drawn[i]) << i;
    }
    // The attribute stands where it is.
    EXPECT_NEAR(laidOut[0]->box.corners[0].y(), -50, 1e-9);
    // "A" at the block's origin lands on the insertion point, turned and twice the size.
    const auto& a = laidOut[1]->box.corners;
    EXPECT_NEAR(a[0].x(), 100, 1e-9);
    EXPECT_NEAR(a[0].y(), 0, 1e-9);
    EXPECT_NEAR(a[1].y(), 12, 1e-9);   // 6 wide, doubled, along the y axis
    EXPECT_NEAR(a[3].x(), 80, 1e-9);   // 10 high, doubled, towards -x
    // The constant definition's 20 above the origin is 40 to the left.
    EXPECT_NEAR(laidOut[2]->box.corners[0].x(), 60, 1e-9);
}

TEST_F(Scene, ReferenceToItselfIsCutOff)
{
    buildReference();
    wb::db::DatabaseImpl& db = wb::db::impl(drawing.database());
    const AcDbObjectId blockId = db.findRecord(db.blockTable(), "B");
    auto* inner = new AcDbBlockReference;
    Access::block(*inner) = blockId;
    Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(blockId)->object()))
        .push_back(db.add(std::unique_ptr<AcDbObject>(inner), blockId));
    // Cut off at the nesting limit: the block's text once per level, none lost, no endless walk.
    const auto laidOut = texts();
    EXPECT_GT(laidOut.size(), 3u);
    EXPECT_LT(laidOut.size(), 200u);
}

}  // namespace
