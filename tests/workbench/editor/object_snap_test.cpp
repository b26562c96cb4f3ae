// Object snaps: each mode typed at a point prompt on a drawing with one object of each kind,
// the running snaps' choice between modes, OSNAP and what a failed snap says.
#include "editor_fixture.h"

#include <numbers>

#include "host/acedads.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/ObjectSnaps.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using wb::editor::findSnap;
using wb::editor::SnapQuery;
namespace snap = wb::editor::snap;

// One object of each kind, 100 units apart, so that the aperture (about 5 units in the headless
// view) finds only the one it is put on.
class ObjectSnaps : public EditorFixture {
protected:
    ObjectSnaps()
    {
        const AcDbObjectId ms = modelSpace();
        addLine(ms, {0, 0, 0}, {100, 0, 0});
        addLine(ms, {50, -20, 0}, {50, 20, 0});
        addEntity(ms, new AcDbCircle({200, 0, 0}, 10));
        addEntity(ms, new AcDbArc({300, 0, 0}, 10, 0.0, std::numbers::pi / 2.0));
        addEntity(ms, new AcDbPoint({400, 0, 0}));
        addText(ms, {500, 0, 0}, "TEXT");
        const AcDbObjectId block = addBlock("B");
        addLine(block, {0, 0, 0}, {5, 5, 0});
        addInsert(ms, block, {600, 0, 0});
        auto* polyline = new AcDbPolyline;
        polyline->raw().vertices = {{{700, 0, 0}, 0, 0, 1.0, 0}, {{720, 0, 0}, 0, 0, 0.0, 0}};  // a half circle below
        addEntity(ms, polyline);
        auto* ellipse = new AcDbEllipse;
        ellipse->raw() = {{800, 0, 0}, {20, 0, 0}, 0.5, 0.0, 2.0 * std::numbers::pi};
        addEntity(ms, ellipse);
    }

    // acedGetPoint answered with the mode, then the point.
    int ask(const std::string& mode, const std::string& at, const AcGePoint3d* base = nullptr)
    {
        answer({mode, at});
        ads_point from = {0, 0, 0};
        if (base) {
            from[0] = base->x;
            from[1] = base->y;
        }
        ads_point got = {-1, -1, -1};
        const int status = acedGetPoint(base ? from : nullptr, "\nPoint: ", got);
        point = asPnt3d(got);
        return status;
    }

    AcGePoint3d point;
};

TEST_F(ObjectSnaps, EachModeTypedAtAPromptFindsItsPoint)
{
    const AcGePoint3d base(30, 40, 0);
    struct Case {
        const char* mode;
        const char* at;
        AcGePoint3d expected;
        const AcGePoint3d* base = nullptr;
    };
    const Case cases[] = {
        {"end", "90,1", {100, 0, 0}},  // the nearer end of the line under the aperture
        {"END", "10,-1", {0, 0, 0}},
        {"endpoint", "50,18", {50, 20, 0}},
        {"mid", "20,1", {50, 0, 0}},
        {"mid", "710,-9", {710, -10, 0}},  // the middle of the polyline's arc
        {"cen", "210.5,0", {200, 0, 0}},  // a circle picked on its edge
        {"cen", "300,10", {300, 0, 0}},
        {"cen", "710,-10", {710, 0, 0}},  // the centre of a bulge
        {"cen", "780,0", {800, 0, 0}},
        {"qua", "201,9.9", {200, 10, 0}},
        {"qua", "309.5,2", {310, 0, 0}},
        {"qua", "801,10", {800, 10, 0}},  // the ends of an ellipse's axes
        {"int", "51,1", {50, 0, 0}},
        {"ins", "501,1", {500, 0, 0}},  // a text, by its box
        {"ins", "602,2", {600, 0, 0}},  // a block reference, by what it draws
        {"nod", "401,1", {400, 0, 0}},
        {"per", "80,0.5", {30, 0, 0}, &base},  // from the base point square to the line
        {"nea", "70,0.3", {70, 0, 0}},
        {"non", "70,0.3", {70, 0.3, 0}},  // no snap for this point
        {"end,mid", "45,1", {50, 0, 0}},  // the nearer of two modes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " at " + c.at);
        ASSERT_EQ(ask(c.mode, c.at, c.base), RTNORM);
        EXPECT_NEAR(point.x, c.expected.x, 1e-9);
        EXPECT_NEAR(point.y, c.expected.y, 1e-9);
    }
    EXPECT_NE(transcript.find("Point: end\nof 90,1"), std::string::npos) << transcript;
}

TEST_F(ObjectSnaps, ASnapThatFindsNothingSaysSoAndAsksAgain)
{
    answer({"end", "1000,1000", "5,5"});
    ads_point got;
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", got), RTNORM);
    EXPECT_EQ(asPnt3d(got), AcGePoint3d(5, 5, 0));
    EXPECT_EQ(transcript, "Point: end\nof 1000,1000\nNo Endpoint found for specified point.\nPoint: 5,5");
    // A mode typed twice is a point that is missing; Enter at "of" goes back to the prompt.
    transcript.clear();
    answer({"mid", "int", "", ""});
    EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", got), RTNONE);
    EXPECT_EQ(transcript, "\nPoint: mid\nof int\nPoint required.\nof \nPoint: ");
}

TEST_F(ObjectSnaps, RunningSnapsPreferAPointToTheNearestAndKeepTypedPointsAsTyped)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    const auto at = [&](wb::editor::Vec2 cursor, int modes) { return findSnap(db, modelSpace(), {cursor, 5.0, modes, {}}); };
    // Near the end an endpoint wins over the nearest point; along the line the nearest point.
    auto found = at({97, 1}, snap::END | snap::NEA);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mode, snap::END);
    EXPECT_EQ(found->at, (wb::editor::Vec2{100, 0}));
    found = at({80, 1}, snap::NEA);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mode, snap::NEA);
    EXPECT_EQ(found->at, (wb::editor::Vec2{80, 0}));
    EXPECT_FALSE(at({80, 10}, snap::ALL));  // nothing under the aperture
    EXPECT_FALSE(at({501, 1}, snap::END));  // a text's box has no ends
    // The running modes are not applied to typed coordinates.
    host.variables().set("OSMODE", snap::END);
    answer({"97,1"});
    ads_point got;
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", got), RTNORM);
    EXPECT_EQ(asPnt3d(got), AcGePoint3d(97, 1, 0));
}

TEST_F(ObjectSnaps, OsnapSetsTheRunningModesAndKeepsTheirSuspension)
{
    host.variables().set("OSMODE", snap::END | snap::SUSPENDED);
    type("OSNAP", {"nea,qua,cen"});
    EXPECT_EQ(host.variables().integer("OSMODE"), snap::NEA | snap::QUA | snap::CEN | snap::SUSPENDED);
    type("-OSNAP", {"sideways", "none"});
    EXPECT_EQ(host.variables().integer("OSMODE"), snap::SUSPENDED);
    EXPECT_NE(transcript.find("Current osnap modes: Center,Quadrant,Nearest\nEnter list of object snap modes: "),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("sideways\nUnknown object snap mode."), std::string::npos) << transcript;
}

}  // namespace
