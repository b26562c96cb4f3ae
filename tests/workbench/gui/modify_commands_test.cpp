// PLINE, EXPLODE, OFFSET, TRIM, EXTEND and FILLET as a draughtsman types them: what each way of
// answering leaves in the drawing, what is refused and said, and that U takes the command back.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
