// What the host does with a double click (the action named for the object's kind runs on it, the
// object pre-selected) and a right click (an unselected object becomes the selection), and what a
// drawing whose model space is empty says it holds.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/DoubleClick.h"
#include "workbench/editor/EmptyModelSpace.h"
#include "workbench/editor/PickFirst.h"

using wb::editor::DoubleClickActions;

namespace {

class DrawingClicks : public EditorFixture {};

TEST_F(DrawingClicks, EachKindOfTextHasItsActionAndOtherObjectsNone)
{
    const AcDbObjectId block = addBlock("MARK");
    const AcDbObjectId withAttribute = addInsert(modelSpace(), block, {0, 0, 0});
    addAttribute(withAttribute, {0, 0, 0}, "1");
    auto* definition = new AcDbAttributeDefinition;
    const struct {
        AcDbObjectId entity;
        const char* kind;
    } cases[] = {
        {addText(modelSpace(), {0, 0, 0}, "Текст"), "TEXT"},
        {addMText(modelSpace(), {0, 10, 0}, "Абзац"), "MTEXT"},
        {addEntity(modelSpace(), definition), "ATTDEF"},
        {withAttribute, "ATTBLOCKREF"},
        {addInsert(modelSpace(), block, {50, 0, 0}), ""},
        {addDimension(modelSpace(), addBlock("*D1")), "DIMENSION"},
        {addLine(modelSpace(), {0, 0, 0}, {10, 0, 0}), ""},
        {AcDbObjectId::kNull, ""},
    };
    const DoubleClickActions defaults;
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleClickActions::kindOf(wb::db::impl(drawing()), c.entity), c.kind) << c.kind;
        EXPECT_EQ(defaults.commandFor(c.kind), *c.kind ? "CZD" : "") << c.kind;
    }
}

TEST_F(DrawingClicks, ADoubleClickPreselectsTheObjectAndQueuesItsAction)
{
    const AcDbObjectId text = addText(modelSpace(), {0, 0, 0}, "Текст");
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    wb::editor::doubleClick(host, {1, 1, 0}, text);
    EXPECT_EQ(host.pickFirst().entities(), std::vector<AcDbObjectId>{text});
    EXPECT_TRUE(host.commandLine().wantsToRunQueued());
    host.commandLine().run();  // CZD is not loaded here: the line says so
    EXPECT_NE(transcript.find("Command: CZD"), std::string::npos) << transcript;

    transcript.clear();
    host.doubleClickActions().set("TEXT", "");
    wb::editor::doubleClick(host, {1, 1, 0}, text);
    wb::editor::doubleClick(host, {5, 0, 0}, line);
    EXPECT_FALSE(host.commandLine().wantsToRunQueued()) << "no action named: nothing runs";
    EXPECT_EQ(host.pickFirst().entities(), std::vector<AcDbObjectId>{line});
}

TEST_F(DrawingClicks, ARightClickSelectsAnUnselectedObjectAndKeepsASelectionOtherwise)
{
    const AcDbObjectId a = addText(modelSpace(), {0, 0, 0}, "A");
    const AcDbObjectId b = addText(modelSpace(), {0, 10, 0}, "B");
    wb::editor::PickFirst& selected = host.pickFirst();
    selected.set({a, b});
    selected.rightClickOn(b);
    EXPECT_EQ(selected.entities(), (std::vector<AcDbObjectId>{a, b})) << "on a selected object";
    selected.rightClickOn(AcDbObjectId::kNull);
    EXPECT_EQ(selected.entities(), (std::vector<AcDbObjectId>{a, b})) << "on empty space";
    selected.clear();
    selected.rightClickOn(a);
    EXPECT_EQ(selected.entities(), std::vector<AcDbObjectId>{a}) << "on an unselected object";
}

TEST_F(DrawingClicks, AnEmptyModelSpaceSaysWhatTheDrawingHolds)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    EXPECT_EQ(wb::editor::emptyModelSpaceNote(db), std::nullopt) << "a new drawing holds nothing";
    const AcDbObjectId block = addBlock("FRAME");
    addLine(block, {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(wb::editor::emptyModelSpaceNote(db), "Model space is empty; blocks: FRAME.");
    addLine(paperSpace(), {0, 0, 0}, {1, 0, 0});
    addLine(paperSpace(), {0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(wb::editor::emptyModelSpaceNote(db), "Model space is empty; layouts: *Paper_Space (2 objects).");
    addLine(modelSpace(), {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(wb::editor::emptyModelSpaceNote(db), std::nullopt);
}

}  // namespace
