// The scene follows the drawing change by change: what a flush reports is rebuilt (entities of the
// space, entities of blocks through every reference showing them, attributes through their
// reference), and the boxes to repaint cover where things were and where they are now.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "graphics_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/render/DrawingStyles.h"
#include "workbench/gui/Scene.h"

using wb::db::Access;
using wb::gui::Box;
using wb::gui::Scene;

namespace {

// What an entity shows, whoever built it: the box, the lines and the texts' boxes.
void expectSameShapes(const wb::gui::EntityGraphics& built, const wb::gui::EntityGraphics& alone, const std::string& what)
{
    ASSERT_EQ(built.box.has_value(), alone.box.has_value()) << what;
    if (built.box) {
        EXPECT_EQ(built.box->min, alone.box->min) << what;
        EXPECT_EQ(built.box->max, alone.box->max) << what;
    }
    ASSERT_EQ(built.polylines.size(), alone.polylines.size()) << what;
    for (std::size_t i = 0; i < built.polylines.size(); ++i)
        EXPECT_EQ(built.polylines[i].points, alone.polylines[i].points) << what;
    ASSERT_EQ(built.texts.size(), alone.texts.size()) << what;
    for (std::size_t i = 0; i < built.texts.size(); ++i)
        EXPECT_EQ(built.texts[i].corners, alone.texts[i].corners) << what;
    EXPECT_EQ(built.shapes.size(), alone.shapes.size()) << what;
}

bool covers(const std::vector<Box>& boxes, wb::gui::Vec2 p)
{
    for (const Box& b : boxes)
        if (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y)
            return true;
    return false;
}

class SceneTest : public GraphicsFixture {
protected:
    // As the view does: what the drawing was built with is not a change to show.
    void rebuild()
    {
        wb::db::impl(drawing()).takeModified();
        scene.rebuild(drawing(), modelSpace());
    }
    std::vector<Box> flush() { return scene.update(drawing(), wb::db::impl(drawing()).takeModified()); }
    AcDbLine::Fields& lineFields(AcDbObjectId id)
    {
        return AcDbLine::cast(wb::db::impl(drawing()).stubOf(id)->object())->raw();
    }
    Scene scene;
};

TEST_F(SceneTest, PicksTheLastDrawnEntityUnderThePickBox)
{
    const AcDbObjectId first = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId second = addLine(modelSpace(), {5, -5, 0}, {5, 5, 0});
    addLine(modelSpace(), {100, 100, 0}, {110, 100, 0});
    rebuild();
    EXPECT_EQ(scene.topmostAt({5, 0}, 0.5), second);
    EXPECT_EQ(scene.topmostAt({1, 0.2}, 0.5), first);
    EXPECT_TRUE(scene.topmostAt({50, 50}, 0.5).isNull());
    EXPECT_EQ(scene.liveCount(), 3u);
}

TEST_F(SceneTest, AChangedEntityIsRepaintedWhereItWasAndWhereItIs)
{
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    rebuild();
    lineFields(line) = {{200, 200, 0}, {210, 200, 0}};
    wb::db::impl(drawing()).noteModified(line);
    const std::vector<Box> dirty = flush();
    EXPECT_TRUE(covers(dirty, {5, 0}));
    EXPECT_TRUE(covers(dirty, {205, 200}));
    EXPECT_FALSE(covers(dirty, {100, 100}));
    EXPECT_EQ(scene.topmostAt({205, 200}, 0.5), line);
    EXPECT_TRUE(scene.topmostAt({5, 0}, 0.5).isNull());
}

TEST_F(SceneTest, NewEntitiesComeLastAndErasedOnesGo)
{
    const AcDbObjectId under = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    rebuild();
    const AcDbObjectId over = appendText({2, -1, 0}, "over");
    std::vector<Box> dirty = flush();
    EXPECT_TRUE(covers(dirty, {3, 0}));
    EXPECT_EQ(scene.topmostAt({3, 0}, 0.5), over) << "a new entity is drawn over the old ones";

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, over, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    dirty = flush();
    EXPECT_TRUE(covers(dirty, {3, 0}));
    EXPECT_EQ(scene.topmostAt({3, 0}, 0.5), under);
    EXPECT_EQ(scene.find(over), nullptr);
}

TEST_F(SceneTest, AChangeInsideABlockRedrawsEveryReferenceShowingIt)
{
    const AcDbObjectId inner = addBlock("INNER");
    const AcDbObjectId line = addLine(inner, {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId outer = addBlock("OUTER");
    addInsert(outer, inner, {0, 0, 0});
    const AcDbObjectId direct = addInsert(modelSpace(), inner, {100, 0, 0});
    const AcDbObjectId nested = addInsert(modelSpace(), outer, {0, 100, 0});
    const AcDbObjectId unrelated = addLine(modelSpace(), {-50, -50, 0}, {-40, -50, 0});
    rebuild();
    const Box before = *scene.find(unrelated)->graphics.box;

    lineFields(line).end = {0, 5, 0};
    wb::db::impl(drawing()).noteModified(line);
    const std::vector<Box> dirty = flush();
    EXPECT_TRUE(covers(dirty, {100, 4}));
    EXPECT_TRUE(covers(dirty, {0, 104}));
    EXPECT_EQ(scene.topmostAt({100, 4}, 0.2), direct);
    EXPECT_EQ(scene.topmostAt({0, 104}, 0.2), nested);
    EXPECT_FALSE(covers(dirty, {-45, -50}));
    EXPECT_EQ(scene.find(unrelated)->graphics.box->min.x, before.min.x);
}

TEST_F(SceneTest, AnAttributeChangeRedrawsItsReference)
{
    const AcDbObjectId block = addBlock("B");
    addLine(block, {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId reference = addInsert(modelSpace(), block, {0, 0, 0});
    const AcDbObjectId attribute = addAttribute(reference, {0, 10, 0}, "A");
    rebuild();
    const double before = scene.find(reference)->graphics.box->max.x;
    Access::text(*AcDbAttribute::cast(wb::db::impl(drawing()).peek(attribute))) = "A much longer value";
    wb::db::impl(drawing()).noteModified(attribute);
    flush();
    EXPECT_GT(scene.find(reference)->graphics.box->max.x, before + 10.0);
}

TEST_F(SceneTest, WindowAndCrossingSelection)
{
    const AcDbObjectId inside = addLine(modelSpace(), {1, 1, 0}, {2, 2, 0});
    const AcDbObjectId crossing = addLine(modelSpace(), {5, 1, 0}, {50, 1, 0});
    addLine(modelSpace(), {100, 100, 0}, {101, 100, 0});
    rebuild();
    const Box window{{0, 0}, {10, 10}};
    EXPECT_EQ(scene.selectIn(window, false), (std::vector<AcDbObjectId>{inside}));
    EXPECT_EQ(scene.selectIn(window, true), (std::vector<AcDbObjectId>{inside, crossing}));
}

// A large space is built on several threads; texts whose font is not loaded yet (an MTEXT's own
// TrueType family, letters no text had before) are built by the thread that owns the fonts. Every
// entity ends with the graphics it has when built alone.
TEST_F(SceneTest, ALargeSpaceBuiltOnSeveralThreadsGivesEachEntityItsOwnGraphics)
{
    const AcDbObjectId block = addBlock("TAG");
    addLine(block, {0, 0, 0}, {4, 0, 0});
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 6000; ++i) {
        const AcGePoint3d at((i % 100) * 10.0, (i / 100) * 10.0, 0.0);
        switch (i % 5) {
        case 0: ids.push_back(addLine(modelSpace(), at, {at.x + 8.0, at.y + 4.0, 0.0})); break;
        case 1: ids.push_back(addText(modelSpace(), at, "Позиция " + std::to_string(i))); break;
        case 2: ids.push_back(addMText(modelSpace(), at, "{\\fDejaVu Serif|b0|i0;Ωμέγα " + std::to_string(i) + "}")); break;
        case 3: ids.push_back(addText(modelSpace(), at, "ẞ€ " + std::to_string(i))); break;
        default: {
            const AcDbObjectId reference = addInsert(modelSpace(), block, at);
            addAttribute(reference, {at.x, at.y + 2.0, 0.0}, "A" + std::to_string(i));
            ids.push_back(reference);
        }
        }
    }
    rebuild();
    // Built again in place (REGEN), after another, empty space, and once more.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_EQ(scene.liveCount(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            expectSameShapes(scene.find(ids[i])->graphics, graphicsOf(ids[i]), "entity " + std::to_string(i));
        if (turn == 1) {
            scene.rebuild(drawing(), paperSpace());
            EXPECT_EQ(scene.liveCount(), 0u);
            EXPECT_EQ(scene.find(ids.front()), nullptr);
        }
        rebuild();
    }
}

// A drawing read from a file keeps the entities of its spaces as records until something looks
// at them; building its scene on several threads reads each of them once, as alone.
TEST(SceneOfAFile, EntitiesStillRecordsAreBuiltAsAlone)
{
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 5000; ++i) {
        const std::string x = std::to_string((i % 100) * 10), y = std::to_string((i / 100) * 10);
        if (i % 2)
            dxf += "0\nLINE\n8\n0\n62\n" + std::to_string(1 + i % 200) + "\n10\n" + x + "\n20\n" + y + "\n11\n" + x +
                   "5\n21\n" + y + "3\n";
        else
            dxf += "0\nTEXT\n8\n0\n10\n" + x + "\n20\n" + y + "\n40\n2.5\n1\nPOS " + std::to_string(i) + "\n";
    }
    dxf += "0\nENDSEC\n0\nEOF\n";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zendry-scene-test-" + std::to_string(getpid()) + ".dxf");
    std::ofstream(file, std::ios::binary) << dxf;
    std::string error;
    const std::unique_ptr<AcDbDatabase> drawing = wb::editor::loadDrawing(file.string(), error);
    std::filesystem::remove(file);
    ASSERT_TRUE(drawing) << error;
    const wb::db::DatabaseImpl& db = wb::db::impl(*drawing);
    Scene scene;
    scene.rebuild(*drawing, db.modelSpace());
    const std::vector<AcDbObjectId>& ids = db.entitiesOf(db.modelSpace());
    ASSERT_EQ(ids.size(), 5000u);
    ASSERT_EQ(scene.liveCount(), ids.size());
    const wb::gui::HiddenLayers hidden(db.layers());
    const wb::render::DrawingContext text(*drawing, wb::render::FontLibrary::shared());
    const wb::render::DrawingStyles styles(*drawing);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const wb::gui::EntityGraphics alone =
            wb::gui::buildGraphics(db, ids[i], wb::gui::GraphicsSources{hidden, text, &styles}).graphics;
        expectSameShapes(scene.find(ids[i])->graphics, alone, "entity " + std::to_string(i));
        ASSERT_EQ(scene.find(ids[i])->graphics.styles.size(), alone.styles.size());
        if (!alone.styles.empty()) {
            EXPECT_TRUE(scene.find(ids[i])->graphics.styles.front().style == alone.styles.front().style);
        }
    }
}

}  // namespace
