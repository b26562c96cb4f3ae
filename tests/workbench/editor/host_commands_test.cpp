// The host's commands run by acedCommand from inside a running command: ZOOM keeps a view with
// its previous views, REGEN completes at once, U and REDO undo and redo a whole command exactly.
#include "editor_fixture.h"

#include "host/acedads.h"
#include "host/acutads.h"
#include "host/rxregistry.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/DrawingDump.h"
#include "workbench/editor/View.h"

namespace {

AcEdCommandStack& commands()
{
    return *static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
}

int& status()
{
    static int last = 0;
    return last;
}

using HostCommands = EditorFixture;

TEST_F(HostCommands, ZoomWindowAndPreviousFromInsideACommand)
{
    commands().addCommand("T", "GRID", "GRID", 0, [] {
        status() = acedCommand(RTSTR, "Zoom", RTSTR, "w", RTSTR, "-500,-500", RTSTR, "-400,-600", 0);
    });
    commands().addCommand("T", "BACK", "BACK", 0, [] { status() = acedCommand(RTSTR, "Zoom", RTSTR, "p", 0); });
    const wb::editor::ViewState before = host.view().current();

    type("GRID");
    EXPECT_EQ(status(), RTNORM);
    EXPECT_DOUBLE_EQ(host.view().current().center.x, -450.0);
    EXPECT_DOUBLE_EQ(host.view().current().center.y, -550.0);
    EXPECT_DOUBLE_EQ(host.view().current().height, 100.0);
    type("BACK");
    EXPECT_DOUBLE_EQ(host.view().current().center.x, before.center.x);
    EXPECT_DOUBLE_EQ(host.view().current().height, before.height);
    EXPECT_NE(transcript.find("\nCommand: Zoom\nSpecify corner of window"), std::string::npos);
}

TEST_F(HostCommands, ZoomExtentsFitsTheDrawingWithAMargin)
{
    addLine(modelSpace(), {0, 0, 0}, {800, 100, 0});
    type("ZOOM", {"E"});
    EXPECT_DOUBLE_EQ(host.view().current().center.x, 400.0);
    // 800 wide on a 4:3 viewport, the line's ends 2.5 % of the width inside the edges.
    EXPECT_DOUBLE_EQ(host.view().current().height, 600.0 / 0.95);
    type("ZOOM", {"_p"});
    type("ZOOM", {"p"});
    EXPECT_NE(transcript.find("No previous view saved."), std::string::npos);
}

TEST_F(HostCommands, RegenCompletesInsideTheCallAndUnknownOrShortCommandsFail)
{
    commands().addCommand("T", "REFRESH", "REFRESH", 0, [] { status() = acedCommand(RTSTR, "_regen", 0); });
    type("REFRESH");
    EXPECT_EQ(status(), RTNORM);
    EXPECT_EQ(host.display().regenCount(), 1);
    EXPECT_NE(transcript.find("Command: _regen\nRegenerating model."), std::string::npos);

    commands().addCommand("T", "BAD", "BAD", 0, [] { status() = acedCommand(RTSTR, "NOSUCH", 0); });
    type("BAD");
    EXPECT_EQ(status(), RTERROR);
    // ZOOM Window without its corners is cancelled, and the caller hears so.
    commands().addCommand("T", "SHORT", "SHORT", 0, [] { status() = acedCommand(RTSTR, "ZOOM", RTSTR, "W", 0); });
    type("SHORT");
    EXPECT_EQ(status(), RTCAN);
}

TEST_F(HostCommands, UndoRestoresTheDrawingExactlyAndRedoReappliesIt)
{
    appendText({0, 0, 0}, "kept");
    commands().addCommand("T", "EDIT", "EDIT", 0, [] {
        ads_name set;
        acedSSGet("X", nullptr, nullptr, nullptr, set);
        ads_name name;
        acedSSName(set, 0, name);
        acedSSFree(set);
        AcDbObjectId id;
        acdbGetObjectId(id, name);
        AcDbEntity* entity = nullptr;
        acdbOpenAcDbEntity(entity, id, AcDb::kForWrite);
        AcDbText::cast(entity)->setTextString("changed");
        AcDbText::cast(entity)->setHeight(9.0);
        entity->close();
        appendToModelSpace(*acdbHostApplicationServices()->workingDatabase(),
                           new AcDbText(AcGePoint3d(5, 5, 0), "added", AcDbObjectId::kNull, 0.0, 0.0));
    });
    const std::string before = wb::editor::dumpDrawing(drawing());
    type("EDIT");
    const std::string after = wb::editor::dumpDrawing(drawing());
    ASSERT_NE(before, after);

    type("U");
    EXPECT_EQ(wb::editor::dumpDrawing(drawing()), before);
    EXPECT_NE(transcript.find(" EDIT"), std::string::npos);
    type("REDO");
    EXPECT_EQ(wb::editor::dumpDrawing(drawing()), after);
    type("U");
    type("U");
    EXPECT_EQ(wb::editor::dumpDrawing(drawing()), before);
    EXPECT_NE(transcript.find("Everything has been undone"), std::string::npos);
}

}  // namespace
