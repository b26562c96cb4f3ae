// Grip editing through the command line: the hot grip of the selection dragged to a point moves
// that point of every selected entity that has it (or a text as a whole), keeps the selection,
// and is one undo step.
#include "editor_fixture.h"

#include <functional>
#include <numbers>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/PickFirst.h"

namespace {

class GripEdits : public EditorFixture {
protected:
    GripEdits()
    {
        const AcDbObjectId ms = modelSpace();
        first = addLine(ms, {0, 0, 0}, {10, 0, 0});
        second = addLine(ms, {10, 0, 0}, {10, 10, 0});  // shares the vertex (10, 0)
        circle = addEntity(ms, new AcDbCircle({30, 0, 0}, 5));
        arc = addEntity(ms, new AcDbArc({60, 0, 0}, 10, 0.0, std::numbers::pi));
        text = addText(ms, {80, 0, 0}, "NOTE");
    }

    template <class T>
    const T& read(AcDbObjectId id)
    {
        return *T::cast(wb::db::impl(drawing()).peek(id));
    }

    void drag(std::vector<AcDbObjectId> selected, wb::geom::Vec2 grip, const std::string& to)
    {
        host.pickFirst().set(std::move(selected));
        host.pickFirst().setHotGrip(grip);
        type("GRIP_STRETCH", {to});
    }

    AcDbObjectId first, second, circle, arc, text;
};

TEST_F(GripEdits, EachGripMovesItsPointAndUndoTakesTheDragBack)
{
    struct Case {
        const char* name;
        std::vector<AcDbObjectId> selected;
        wb::geom::Vec2 grip;
        const char* to;
        std::function<void()> moved;
        std::function<void()> original;
    };
    const Case cases[] = {
        {"a shared vertex moves on both lines", {first, second}, {10, 0}, "12,3",
         [&] {
             EXPECT_EQ(read<AcDbLine>(first).endPoint(), AcGePoint3d(12, 3, 0));
             EXPECT_EQ(read<AcDbLine>(second).startPoint(), AcGePoint3d(12, 3, 0));
             EXPECT_EQ(read<AcDbLine>(first).startPoint(), AcGePoint3d(0, 0, 0));
         },
         [&] {
             EXPECT_EQ(read<AcDbLine>(first).endPoint(), AcGePoint3d(10, 0, 0));
             EXPECT_EQ(read<AcDbLine>(second).startPoint(), AcGePoint3d(10, 0, 0));
         }},
        {"the middle of a line moves it whole", {first}, {5, 0}, "5,4",
         [&] {
             EXPECT_EQ(read<AcDbLine>(first).startPoint(), AcGePoint3d(0, 4, 0));
             EXPECT_EQ(read<AcDbLine>(first).endPoint(), AcGePoint3d(10, 4, 0));
         },
         [&] { EXPECT_EQ(read<AcDbLine>(first).startPoint(), AcGePoint3d(0, 0, 0)); }},
        {"a quadrant sizes the circle", {circle}, {35, 0}, "38,0",
         [&] { EXPECT_DOUBLE_EQ(read<AcDbCircle>(circle).radius(), 8.0); },
         [&] { EXPECT_DOUBLE_EQ(read<AcDbCircle>(circle).radius(), 5.0); }},
        {"the middle of an arc bends it through the new point", {arc}, {60, 10}, "60,20",
         [&] {
             EXPECT_NEAR(read<AcDbArc>(arc).center().y, 7.5, 1e-9);
             EXPECT_NEAR(read<AcDbArc>(arc).radius(), 12.5, 1e-9);
         },
         [&] { EXPECT_DOUBLE_EQ(read<AcDbArc>(arc).radius(), 10.0); }},
        {"a text moves whole", {text}, {80, 0}, "85,5",
         [&] { EXPECT_EQ(read<AcDbText>(text).position(), AcGePoint3d(85, 5, 0)); },
         [&] { EXPECT_EQ(read<AcDbText>(text).position(), AcGePoint3d(80, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.selected, c.grip, c.to);
        c.moved();
        EXPECT_EQ(host.pickFirst().entities(), c.selected) << "the selection stays";
        EXPECT_FALSE(host.pickFirst().hotGrip()) << "the grip is no longer hot";
        type("U");
        c.original();
    }
    EXPECT_NE(transcript.find("** STRETCH **\nSpecify stretch point or [eXit]: 12,3"),
              std::string::npos)
        << transcript;
}

TEST_F(GripEdits, TwoDragsAreTwoUndoStepsAndEscapeOrNoGripChangesNothing)
{
    drag({first}, {0, 0}, "0,-5");
    drag({first}, {10, 0}, "10,-5");
    type("U");
    EXPECT_EQ(read<AcDbLine>(first).startPoint(), AcGePoint3d(0, -5, 0));
    EXPECT_EQ(read<AcDbLine>(first).endPoint(), AcGePoint3d(10, 0, 0));
    drag({first}, {10, 0}, "<esc>");
    EXPECT_EQ(read<AcDbLine>(first).endPoint(), AcGePoint3d(10, 0, 0));
    host.pickFirst().set({first});
    type("GRIP_STRETCH", {"1,1"});
    EXPECT_NE(transcript.find("No grip is selected."), std::string::npos);
    EXPECT_EQ(read<AcDbLine>(first).startPoint(), AcGePoint3d(0, -5, 0));
}

}  // namespace
