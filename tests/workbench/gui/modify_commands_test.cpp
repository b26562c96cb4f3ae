// PLINE, EXPLODE, OFFSET, TRIM, EXTEND and FILLET as a draughtsman types them: what each way of
// answering leaves in the drawing, what is refused and said, and that U takes the command back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "graphics_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using Listing = std::vector<std::string>;

std::string number(double v)
{
    std::ostringstream out;
    out.precision(12);
    const double rounded = std::round(v * 1e6) / 1e6 + 0.0;
    out << rounded;
    return out.str();
}

std::string point(const AcGePoint3d& p) { return number(p.x) + "," + number(p.y); }

// An angle in whole degrees in [0, 360).
std::string degrees(double radians)
{
    double d = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
    if (d < 0.0)
        d += 360.0;
    if (std::fabs(d - 360.0) < 1e-6)
        d = 0.0;
    return number(d);
}

// Each live entity of a space as a line of text: its type and geometry.
std::string described(const AcDbEntity& entity)
{
    if (const auto* line = AcDbLine::cast(&entity))
        return "LINE " + point(line->startPoint()) + " " + point(line->endPoint());
    if (const auto* arc = AcDbArc::cast(&entity))
        return "ARC " + point(arc->center()) + " r" + number(arc->radius()) + " " + degrees(arc->startAngle()) + "-" +
               degrees(arc->endAngle());
    if (const auto* circle = AcDbCircle::cast(&entity))
        return "CIRCLE " + point(circle->center()) + " r" + number(circle->radius());
    if (const auto* polyline = AcDbPolyline::cast(&entity)) {
        std::string out = polyline->isClosed() ? "CLOSED" : "PLINE";
        for (const wb::db::PolylineVertex& v : polyline->vertices()) {
            out += " " + point(v.point);
            if (v.bulge != 0.0)
                out += " b" + number(v.bulge);
            if (v.startWidth != 0.0 || v.endWidth != 0.0)
                out += " w" + number(v.startWidth) + "/" + number(v.endWidth);
        }
        return out;
    }
    if (const auto* reference = AcDbBlockReference::cast(&entity))
        return "INSERT " + point(reference->position());
    return "?";
}

class ModifyCommandsTest : public GraphicsFixture {
protected:
    Listing listing()
    {
        Listing out;
        const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
        for (AcDbObjectId id : db.entitiesOf(modelSpace()))
            if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id))
                out.push_back(described(*entity));
        return out;
    }
    const AcDbEntity& entity(AcDbObjectId id) { return *AcDbEntity::cast(wb::db::impl(drawing()).peek(id)); }
    AcDbObjectId addPolyline(std::vector<wb::db::PolylineVertex> vertices, bool closed = false)
    {
        auto* polyline = new AcDbPolyline;
        polyline->raw().vertices = std::move(vertices);
        polyline->raw().flags = closed ? 1 : 0;
        return addEntity(modelSpace(), polyline);
    }
    void clearSpace()
    {
        for (AcDbObjectId id : wb::db::impl(drawing()).entitiesOf(modelSpace())) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) == Acad::eOk) {
                entity->erase();
                entity->close();
            }
        }
    }
    // Runs the command and expects the listing; then that U brings back the listing before it.
    void expectCommand(const std::string& command, const std::deque<std::string>& answers, const Listing& after)
    {
        const Listing before = listing();
        type(command, answers);
        EXPECT_EQ(listing(), after);
        type("U");
        EXPECT_EQ(listing(), before) << "U takes the whole command back";
    }
};

TEST_F(ModifyCommandsTest, PlineDrawsSegmentsArcsAndWidthsAsOnePolyline)
{
    struct Case {
        std::deque<std::string> answers;
        Listing after;
    };
    const Case cases[] = {
        {{"0,0", "10,0", "10,10", ""}, {"PLINE 0,0 10,0 10,10"}},
        {{"0,0", "10,0", "10,10", "C"}, {"CLOSED 0,0 10,0 10,10"}},
        {{"0,0", "10,0", "5,5", "U", "10,10", ""}, {"PLINE 0,0 10,0 10,10"}},
        {{"0,0", "10,0", "<esc>"}, {"PLINE 0,0 10,0"}},  // Escape keeps what was drawn
        {{"0,0", "10,0", "U", ""}, {}},
        {{"0,0", "U", "10,0", ""}, {"PLINE 0,0 10,0"}},
        // Width: from 1 to 2, and the ending width carries on; Halfwidth gives half of each.
        {{"0,0", "W", "1", "2", "10,0", "20,0", ""}, {"PLINE 0,0 w1/2 10,0 w2/2 20,0"}},
        {{"0,0", "H", "0.5", "", "10,0", ""}, {"PLINE 0,0 w1/1 10,0"}},
        // Arcs: tangent to the last segment, or leaving along +X at the start.
        {{"0,0", "10,0", "A", "10,10", ""}, {"PLINE 0,0 10,0 b1 10,10"}},
        {{"0,0", "A", "0,10", "L", "L", "5", ""}, {"PLINE 0,0 b1 0,10 -5,10"}},  // Length goes on along the arc's end
        {{"0,0", "A", "S", "5,5", "10,0", ""}, {"PLINE 0,0 b-1 10,0"}},
        {{"0,0", "A", "A", "90", "10,0", ""}, {"PLINE 0,0 b0.414214 10,0"}},
        {{"0,0", "A", "D", "90", "10,0", ""}, {"PLINE 0,0 b-1 10,0"}},
        {{"0,0", "10,0", "10,10", "A", "CL"}, {"CLOSED 0,0 10,0 10,10 b2.414214"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back() + " after " + c.answers[1]);
        host.variables().put("PLINEWID", 0.0);
        expectCommand("PLINE", c.answers, c.after);
    }
    EXPECT_NE(transcript.find("Specify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: "), std::string::npos);
    EXPECT_NE(transcript.find("All segments already undone."), std::string::npos);
}

TEST_F(ModifyCommandsTest, PlineWithOneWidthWritesItAsTheConstantWidth)
{
    type("PLINE", {"0,0", "W", "0.5", "", "10,0", "10,10", ""});
    auto* polyline = AcDbPolyline::cast(&entity(wb::db::impl(drawing()).entitiesOf(modelSpace()).back()));
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->raw().constantWidth, 0.5);
    type("PLINE", {"0,0", "W", "", "", "10,0", ""});
    EXPECT_NE(transcript.find("Current line-width is 0.5000"), std::string::npos) << "PLINEWID remembers the width";
    EXPECT_NE(transcript.find("Specify starting width <0.5000>: "), std::string::npos);
}

TEST_F(ModifyCommandsTest, ExplodeTakesReferencesAndPolylinesApart)
{
    const AcDbObjectId block = addBlock("PART");
    addLine(block, {0, 0, 0}, {1, 0, 0});
    addEntity(block, new AcDbCircle({0, 0, 0}, 1));
    addInsert(modelSpace(), block, {10, 0, 0}, 2.0, 3.14159265358979323846 / 2);
    const AcDbObjectId polyline = addPolyline({{{0, 0, 0}, 0, 0, 1, 0}, {{10, 0, 0}, 0, 0, 0, 0}, {{10, 5, 0}, 0, 0, 0, 0}});
    wb::db::Access::layer(const_cast<AcDbEntity&>(entity(polyline))) = "Walls";
    wb::db::Access::color(const_cast<AcDbEntity&>(entity(polyline))) = 3;
    const Listing before = listing();
    ASSERT_EQ(before, (Listing{"INSERT 10,0", "PLINE 0,0 b1 10,0 10,5"}));

    expectCommand("EXPLODE", {"ALL", ""}, {"LINE 10,0 10,2", "CIRCLE 10,0 r2", "ARC 5,0 r5 180-0", "LINE 10,0 10,5"});

    type("EXPLODE", {"ALL", ""});
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    const AcDbEntity& piece = entity(db.entitiesOf(modelSpace()).back());
    EXPECT_EQ(wb::db::Access::layer(piece), "Walls") << "the pieces keep the polyline's layer";
    EXPECT_EQ(wb::db::Access::color(piece), 3);
}

TEST_F(ModifyCommandsTest, ExplodeSaysWhatItCannotTakeApart)
{
    const AcDbObjectId block = addBlock("ROUND");
    addEntity(block, new AcDbCircle({0, 0, 0}, 1));
    const AcDbObjectId reference = addInsert(modelSpace(), block, {0, 0, 0});
    wb::db::Access::scale(*AcDbBlockReference::cast(&const_cast<AcDbEntity&>(entity(reference))))[1] = 3.0;
    addEntity(modelSpace(), new AcDbCircle({5, 5, 0}, 1));
    type("EXPLODE", {"ALL", ""});
    EXPECT_EQ(listing(), (Listing{"INSERT 0,0", "CIRCLE 5,5 r1"}));
    EXPECT_NE(transcript.find("1 was not able to be exploded."), std::string::npos);
    EXPECT_NE(transcript.find("1 block reference not exploded: CIRCLE in the block cannot follow its scales."),
              std::string::npos);
}

TEST_F(ModifyCommandsTest, OffsetCopiesLinesArcsCirclesAndPolylinesToTheSideShown)
{
    struct Case {
        std::function<void()> source;
        std::deque<std::string> answers;
        Listing after;
    };
    const auto line = [this] { addLine(modelSpace(), {0, 0, 0}, {10, 0, 0}); };
    const auto circle = [this] { addEntity(modelSpace(), new AcDbCircle({0, 0, 0}, 5)); };
    const auto arc = [this] { addEntity(modelSpace(), new AcDbArc({0, 0, 0}, 5, 0, 3.14159265358979323846 / 2)); };
    const auto square = [this] {
        addPolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}}, true);
    };
    const auto corner = [this] { addPolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}); };
    const Case cases[] = {
        {line, {"2", "5,0", "5,1", ""}, {"LINE 0,0 10,0", "LINE 0,2 10,2"}},
        {line, {"T", "5,0", "3,-4", ""}, {"LINE 0,0 10,0", "LINE 0,-4 10,-4"}},
        {line, {"0,0", "0,3", "5,0", "5,-1", ""}, {"LINE 0,0 10,0", "LINE 0,-3 10,-3"}},  // distance by two points
        {line, {"E", "Y", "2", "5,0", "5,1", ""}, {"LINE 0,2 10,2"}},
        {line, {"2", "5,0", "5,1", "U", ""}, {"LINE 0,0 10,0"}},
        {circle, {"1", "5,0", "0,0", ""}, {"CIRCLE 0,0 r5", "CIRCLE 0,0 r4"}},
        {circle, {"6", "5,0", "1,0", ""}, {"CIRCLE 0,0 r5"}},  // nothing left inside
        {arc, {"1", "3.535534,3.535534", "10,10", ""}, {"ARC 0,0 r5 0-90", "ARC 0,0 r6 0-90"}},
        {square, {"1", "5,0", "5,-5", ""}, {"CLOSED 0,0 10,0 10,10 0,10", "CLOSED -1,-1 11,-1 11,11 -1,11"}},
        {corner, {"1", "5,0", "5,1", ""}, {"PLINE 0,0 10,0 10,10", "PLINE 0,1 9,1 9,10"}},
        {corner, {"1", "5,0", "5,-1", ""}, {"PLINE 0,0 10,0 10,10", "PLINE 0,-1 11,-1 11,10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[0] + " " + c.answers[1] + " " + c.answers[2]);
        host.variables().put("OFFSETERASE", 0);
        clearSpace();
        c.source();
        expectCommand("OFFSET", c.answers, c.after);
    }
    EXPECT_NE(transcript.find("Cannot offset that object at that distance."), std::string::npos);
    EXPECT_NE(transcript.find("Specify offset distance or [Through/Erase] <1.0000>: "), std::string::npos)
        << "OFFSETDIST keeps the last distance";
}

TEST_F(ModifyCommandsTest, TrimCutsBackToTheEdgesEitherSideOfThePick)
{
    struct Case {
        std::deque<std::string> answers;
        Listing after;
    };
    const Listing edges = {"LINE 3,-5 3,5", "LINE 7,-5 7,5"};
    const Case cases[] = {
        {{"", "5,0", ""}, {"LINE 0,0 3,0", "LINE 3,-5 3,5", "LINE 7,-5 7,5", "LINE 7,0 10,0"}},
        {{"", "1,0", ""}, {"LINE 3,0 10,0", "LINE 3,-5 3,5", "LINE 7,-5 7,5"}},
        {{"3,3", "", "9,0", ""}, {"LINE 0,0 3,0", "LINE 3,-5 3,5", "LINE 7,-5 7,5"}},  // one edge chosen
        {{"", "5,0", "U", ""}, {"LINE 0,0 10,0", "LINE 3,-5 3,5", "LINE 7,-5 7,5"}},
        {{"", "e", "5,0", "", ""}, {"LINE 3,-5 3,5", "LINE 7,-5 7,5"}},
        {{"", "3,4", ""}, {"LINE 0,0 10,0", "LINE 3,-5 3,0", "LINE 7,-5 7,5"}},  // an edge is trimmed too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[0] + " " + c.answers[1]);
        clearSpace();
        addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
        addLine(modelSpace(), {3, -5, 0}, {3, 5, 0});
        addLine(modelSpace(), {7, -5, 0}, {7, 5, 0});
        expectCommand("TRIM", c.answers, c.after);
    }
}

TEST_F(ModifyCommandsTest, TrimMakesAnArcOfACircleAndCutsPolylines)
{
    addEntity(modelSpace(), new AcDbCircle({20, 0, 0}, 2));
    addLine(modelSpace(), {17, 0, 0}, {23, 0, 0});
    expectCommand("TRIM", {"", "20,2", ""}, {"LINE 17,0 23,0", "ARC 20,0 r2 180-0"});

    clearSpace();
    addPolyline({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}});
    addLine(modelSpace(), {-5, 5, 0}, {15, 5, 0});
    expectCommand("TRIM", {"", "10,8", ""}, {"PLINE 0,0 10,0 10,5", "LINE -5,5 15,5"});
    expectCommand("TRIM", {"", "5,0", ""}, {"PLINE 10,5 10,10", "LINE -5,5 15,5"});

    clearSpace();
    addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    type("TRIM", {"", "5,0", ""});
    EXPECT_EQ(listing(), (Listing{"LINE 0,0 10,0"}));
    EXPECT_NE(transcript.find("Object does not intersect an edge."), std::string::npos);
}

TEST_F(ModifyCommandsTest, ExtendTakesTheNearerEndToTheFirstEdge)
{
    struct Case {
        std::function<void()> source;
        std::deque<std::string> answers;
        Listing after;
    };
    const auto line = [this] { addLine(modelSpace(), {0, 0, 0}, {5, 0, 0}); };
    const auto polyline = [this] { addPolyline({{{0, 0, 0}}, {{5, 0, 0}}}); };
    const auto arc = [this] { addEntity(modelSpace(), new AcDbArc({0, 0, 0}, 5, 0, 3.14159265358979323846 / 2)); };
    const Case cases[] = {
        {line, {"", "4,0", ""}, {"LINE 0,0 10,0", "LINE 10,-5 10,5"}},
        {line, {"", "1,0", ""}, {"LINE 0,0 5,0", "LINE 10,-5 10,5"}},  // no edge behind the start
        {polyline, {"", "4,0", ""}, {"PLINE 0,0 10,0", "LINE 10,-5 10,5"}},
        {arc, {"", "0.868241,4.924039", ""}, {"ARC 0,0 r5 0-126.869898", "LINE -3,-10 -3,10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[1]);
        clearSpace();
        c.source();
        if (&c == &cases[3])
            addLine(modelSpace(), {-3, -10, 0}, {-3, 10, 0});
        else
            addLine(modelSpace(), {10, -5, 0}, {10, 5, 0});
        expectCommand("EXTEND", c.answers, c.after);
    }
    EXPECT_NE(transcript.find("No edge in that direction."), std::string::npos);
}

TEST_F(ModifyCommandsTest, FilletMeetsTwoLinesAtACornerOrJoinsThemByAnArc)
{
    struct Case {
        AcGePoint3d a0, a1, b0, b1;
        std::deque<std::string> answers;
        Listing after;
        const char* said;
    };
    const Case cases[] = {
        {{0, 0, 0}, {8, 0, 0}, {10, 2, 0}, {10, 10, 0}, {"4,0", "10,6"}, {"LINE 0,0 10,0", "LINE 10,0 10,10"}, nullptr},
        {{0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, {"2,0", "5,3"}, {"LINE 0,0 5,0", "LINE 5,0 5,5"}, nullptr},
        {{0, 0, 0}, {8, 0, 0}, {10, 2, 0}, {10, 10, 0}, {"R", "2", "4,0", "10,6"},
         {"LINE 0,0 8,0", "LINE 10,2 10,10", "ARC 8,2 r2 270-0"}, nullptr},
        {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, {"5,0", "5,5"}, {"LINE 0,0 10,0", "LINE 0,5 10,5"}, "Lines are parallel."},
        {{0, 0, 0}, {8, 0, 0}, {10, 2, 0}, {10, 10, 0}, {"R", "20", "4,0", "10,6"},
         {"LINE 0,0 8,0", "LINE 10,2 10,10"}, "Radius is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back());
        host.variables().put("FILLETRAD", 0.0);
        clearSpace();
        transcript.clear();
        addLine(modelSpace(), c.a0, c.a1);
        addLine(modelSpace(), c.b0, c.b1);
        expectCommand("FILLET", c.answers, c.after);
        if (c.said) {
            EXPECT_NE(transcript.find(c.said), std::string::npos);
        }
    }
}

}  // namespace
