// Entity picks at typed points: what acedNEntSelP and acedEntSel give back for entities of the
// space, inside (nested) block references, inside dimensions and on attributes, texts by the box
// they are drawn in, and how misses, Enter and Escape come back.
#include "editor_fixture.h"

#include <cmath>
#include <sstream>

#include "host/acedads.h"
#include "host/acutads.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/editor/Picking.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/render/TextExtents.h"

namespace {

AcDbObjectId idOf(const ads_name name)
{
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

std::vector<AcDbObjectId> stackOf(resbuf* stack)
{
    std::vector<AcDbObjectId> out;
    for (const resbuf* item = stack; item; item = item->rbnext) {
        EXPECT_EQ(item->restype, RTENAME);
        out.push_back(idOf(item->resval.rlname));
    }
    acutRelRb(stack);
    return out;
}

std::string typedPoint(const QPointF& p)
{
    std::ostringstream out;
    out.precision(17);
    out << p.x() << ',' << p.y();
    return out.str();
}

struct NestedPick {
    int status;
    AcDbObjectId entity;
    std::vector<AcDbObjectId> stack;
    ads_matrix xform;
};

class Picks : public EditorFixture {
protected:
    NestedPick nentsel(const std::string& typed)
    {
        answer({typed});
        NestedPick pick{};
        ads_name name = {0, 0};
        ads_point point = {0, 0, 0};
        resbuf* stack = nullptr;
        pick.status = acedNEntSelP("\nPick: ", name, point, 0, pick.xform, &stack);
        pick.entity = idOf(name);
        pick.stack = stackOf(stack);
        return pick;
    }
    int errnoValue() { return host.variables().integer("ERRNO"); }
};

TEST_F(Picks, TextOfTheSpaceHasNoStack)
{
    const AcDbObjectId text = addText(modelSpace(), {10, 10, 0}, "AB");
    const NestedPick pick = nentsel("11,11");
    EXPECT_EQ(pick.status, RTNORM);
    EXPECT_EQ(pick.entity, text);
    EXPECT_TRUE(pick.stack.empty());
}

TEST_F(Picks, TextInsideNestedReferencesGivesTheDefinitionsTextAndEveryReferenceInnermostFirst)
{
    const AcDbObjectId inner = addBlock("INNER");
    const AcDbObjectId text = addText(inner, {0, 0, 0}, "AB");
    const AcDbObjectId outer = addBlock("OUTER");
    const AcDbObjectId innerRef = addInsert(outer, inner, {50, 0, 0});
    const AcDbObjectId outerRef = addInsert(modelSpace(), outer, {200, 0, 0});

    const NestedPick pick = nentsel("251,1");
    EXPECT_EQ(pick.status, RTNORM);
    EXPECT_EQ(pick.entity, text);
    EXPECT_EQ(pick.stack, (std::vector<AcDbObjectId>{innerRef, outerRef}));
    // The matrix takes the inner block's coordinates to the world.
    EXPECT_DOUBLE_EQ(pick.xform[0][3], 250.0);
    EXPECT_DOUBLE_EQ(pick.xform[1][3], 0.0);
}

TEST_F(Picks, ScaledAndRotatedReferenceIsPickedWhereItsBlockIsDrawn)
{
    const AcDbObjectId block = addBlock("TURNED");
    const AcDbObjectId text = addText(block, {0, 0, 0}, "AB");
    const AcDbObjectId reference = addInsert(modelSpace(), block, {0, -100, 0}, 2.0, std::acos(-1.0) / 2);

    // Block point (1, 1) is drawn at (-2, -98): scaled by 2, turned a quarter left.
    const NestedPick hit = nentsel("-2,-98");
    EXPECT_EQ(hit.entity, text);
    EXPECT_EQ(hit.stack, std::vector<AcDbObjectId>{reference});
    EXPECT_EQ(nentsel("2,-98").status, RTERROR);
}

TEST_F(Picks, AnyPartOfADimensionGivesTheDimensionAsTheOnlyContainer)
{
    const AcDbObjectId block = addBlock("*D1");
    const AcDbObjectId line = addLine(block, {0, 50, 0}, {40, 50, 0});
    const AcDbObjectId label = addMText(block, {18, 56, 0}, "40");
    const AcDbObjectId arrows = addBlock("_ARROW");
    addLine(arrows, {0, 0, 0}, {3, 0, 0});
    addInsert(block, arrows, {0, 45, 0});
    const AcDbObjectId dimension = addDimension(modelSpace(), block);

    const NestedPick onLine = nentsel("20,50");
    EXPECT_EQ(onLine.entity, line);
    EXPECT_EQ(onLine.stack, std::vector<AcDbObjectId>{dimension});
    const NestedPick onText = nentsel("19,55");
    EXPECT_EQ(onText.entity, label);
    EXPECT_EQ(onText.stack, std::vector<AcDbObjectId>{dimension});
    // An arrow drawn as a block inside the dimension still names the dimension as the container.
    EXPECT_EQ(nentsel("1,45").stack, std::vector<AcDbObjectId>{dimension});
}

TEST_F(Picks, AttributeOfAReferenceIsPickedAsItselfWithNoStack)
{
    const AcDbObjectId block = addBlock("TAGGED");
    addLine(block, {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId reference = addInsert(modelSpace(), block, {300, 0, 0});
    const AcDbObjectId attribute = addAttribute(reference, {300, 5, 0}, "XY");

    const NestedPick pick = nentsel("301,6");
    EXPECT_EQ(pick.status, RTNORM);
    EXPECT_EQ(pick.entity, attribute);
    EXPECT_TRUE(pick.stack.empty());

    // acedEntSel gives what a selection holds: the reference.
    answer({"301,6"});
    ads_name name = {0, 0};
    ads_point point;
    EXPECT_EQ(acedEntSel("\nSelect: ", name, point), RTNORM);
    EXPECT_EQ(idOf(name), reference);
}

TEST_F(Picks, FailedPicksLeaveEveryOutputAndSetErrnoFresh)
{
    addText(modelSpace(), {10, 10, 0}, "AB");
    ads_name name = {111, 222};
    ads_point point = {1, 2, 3};
    resbuf dummy{};
    resbuf* stack = &dummy;

    struct Case {
        std::string typed;
        int status;
        int errnoAfter;
    };
    for (const Case& c : {Case{"500,500", RTERROR, 7}, Case{"", RTERROR, 52}, Case{"<esc>", RTCAN, 52}}) {
        SCOPED_TRACE(c.typed);
        answer({c.typed});
        EXPECT_EQ(acedNEntSelP("\nPick: ", name, point, 0, nullptr, &stack), c.status);
        EXPECT_EQ(errnoValue(), c.errnoAfter);
        EXPECT_EQ(name[0], 111);
        EXPECT_EQ(name[1], 222);
        EXPECT_EQ(point[0], 1.0);
        EXPECT_EQ(stack, nullptr);
        stack = &dummy;
    }
}

TEST_F(Picks, InputThatIsNotAPointIsExplainedAndAskedAgain)
{
    const AcDbObjectId text = addText(modelSpace(), {10, 10, 0}, "AB");
    answer({"here", "11,11"});
    ads_name name;
    ads_point point;
    EXPECT_EQ(acedEntSel("\nSelect: ", name, point), RTNORM);
    EXPECT_EQ(idOf(name), text);
    EXPECT_NE(transcript.find("*Invalid selection*"), std::string::npos);
    EXPECT_EQ(input.prompts.size(), 2u);
}

TEST_F(Picks, PickBoxFollowsTheViewAndTheUcsOrigin)
{
    const AcDbObjectId text = addText(modelSpace(), {10, 10, 0}, "AB");
    // 3 pixels of 297 / 600 units: a point 1.2 below the text's box still picks it.
    EXPECT_EQ(nentsel("11,8.8").entity, text);
    host.variables().set("PICKBOX", 1);
    EXPECT_EQ(nentsel("11,8.8").status, RTERROR);
    // Typed points are in the UCS: with its origin at (10, 10) the text is at (1, 1).
    host.variables().put("UCSORG", AcGePoint3d(10, 10, 0));
    EXPECT_EQ(nentsel("1,1").entity, text);
}

TEST_F(Picks, TextIsPickedInsideTheBoxItIsDrawnInAndNotPastItsEnd)
{
    // A row of narrow letters: a guess of an average letter width would reach far past its end.
    const std::string narrow = "iiiiiiii";
    const double height = 2.5, guessedLength = 0.8 * height * narrow.size();
    // 3 pixels of 297 / 600 units.
    const double aperture = 3 * 297.0 / 600.0;
    struct Case {
        const char* name;
        AcGePoint3d at;
        double rotation;
    };
    for (const Case& c : {Case{"along the x axis", {100, 100, 0}, 0.0},
                          Case{"turned a quarter", {-100, 100, 0}, std::acos(-1.0) / 2}}) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId text = addText(modelSpace(), c.at, narrow, height);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, text, AcDb::kForWrite), Acad::eOk);
        AcDbText::cast(entity)->setRotation(c.rotation);
        entity->close();

        const auto box = wb::render::textExtents(*AcDbEntity::cast(wb::db::impl(drawing()).peek(text)));
        ASSERT_TRUE(box.has_value());
        const auto& [bottomLeft, bottomRight, topRight, topLeft] = box->corners;
        const QPointF run = bottomRight - bottomLeft;
        const double length = std::hypot(run.x(), run.y());
        ASSERT_LT(length + aperture + 1.0, guessedLength);
        const QPointF along = run / length;
        const QPointF endMiddle = (bottomRight + topRight) / 2;

        const NestedPick inside = nentsel(typedPoint(endMiddle - along * 0.3));
        EXPECT_EQ(inside.status, RTNORM);
        EXPECT_EQ(inside.entity, text);
        EXPECT_EQ(nentsel(typedPoint(endMiddle + along * (aperture + 0.3))).status, RTERROR);
    }
}

// The extents of a large space are measured on several threads: the lines' ends and the box of
// the text that reaches furthest, whoever measured them (a text in a TrueType family not loaded
// yet is measured by the calling thread).
TEST_F(Picks, ExtentsOfALargeSpaceAreThoseOfAllItsEntities)
{
    double minX = 1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 6000; ++i) {
        const double x = (i * 37) % 1000, y = (i * 53) % 700 - 300.0;
        if (i % 3 == 0) {
            addLine(modelSpace(), {x, y, 0}, {x + 3.0, y - 2.0, 0});
            minX = std::min(minX, x);
            minY = std::min(minY, y - 2.0);
            maxY = std::max(maxY, y);
        } else if (i % 3 == 1) {
            addText(modelSpace(), {x + 1.0, y - 1.5, 0}, "txt", 0.5);  // within the lines around it
        } else {
            addMText(modelSpace(), {x + 1.0, y - 1.0, 0}, "{\\fDejaVu Sans Mono|b0|i0;m}", 0.5);
        }
    }
    const AcDbObjectId furthest = addText(modelSpace(), {990, 0, 0}, "Furthest", 20.0);
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    const std::optional<wb::render::Quad> text = wb::render::textExtents(*AcDbEntity::cast(db.peek(furthest)));
    ASSERT_TRUE(text);
    double maxX = 0.0;
    for (const QPointF& corner : text->corners)
        maxX = std::max(maxX, corner.x());

    const auto box = wb::editor::extentsOf(db, modelSpace());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->min.x, minX);
    EXPECT_EQ(box->min.y, minY);
    EXPECT_EQ(box->max.x, maxX);
    EXPECT_EQ(box->max.y, maxY);
}

}  // namespace

TEST_F(Picks, EntitiesOnALayerTurnedOffCannotBePicked)
{
    addText(modelSpace(), {10, 10, 0}, "AB");
    wb::db::impl(host.drawing()).layers().set("0", wb::db::LayerState{true, false});
    EXPECT_EQ(nentsel("11,11").status, RTERROR);
    EXPECT_EQ(errnoValue(), 7);
    wb::db::impl(host.drawing()).layers().set("0", wb::db::LayerState{});
    EXPECT_EQ(nentsel("11,11").status, RTNORM);
}

// An arc is where it is drawn, not the whole circle it lies on; a bulged polyline bends where
// its bulges say, for picks, extents and selection windows alike.
TEST_F(Picks, ArcsAndBulgedPolylinesCountWhereTheyAreDrawn)
{
    auto* arc = new wb::db::ForeignEntity("ARC");
    arc->points() = {{0, 0, 0}};
    arc->radius = 10.0;
    arc->startAngle = 0.0;
    arc->endAngle = std::acos(-1.0) / 2.0;  // the quarter in the first quadrant
    const AcDbObjectId arcId = addEntity(modelSpace(), arc);
    auto* polyline = new wb::db::ForeignEntity("LWPOLYLINE");
    polyline->points() = {{100, 0, 0}, {120, 0, 0}};
    polyline->bulges = {1.0};  // a half circle, counter-clockwise from the first vertex: below the chord
    const AcDbObjectId polylineId = addEntity(modelSpace(), polyline);
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());

    const auto pickAt = [&](wb::geom::Vec2 p) { return wb::editor::pickAt(db, modelSpace(), p, 0.5); };
    ASSERT_TRUE(pickAt({0, 10}));
    EXPECT_EQ(pickAt({0, 10})->entity, arcId);
    EXPECT_FALSE(pickAt({-10, 0})) << "the rest of the circle is not the arc";
    EXPECT_FALSE(pickAt({0, -10}));
    ASSERT_TRUE(pickAt({110, -10}));
    EXPECT_EQ(pickAt({110, -10})->entity, polylineId);
    EXPECT_FALSE(pickAt({110, 0})) << "the chord is not the polyline";

    const auto box = wb::editor::extentsOf(db, modelSpace());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->min.x, 0.0, 1e-9);
    EXPECT_NEAR(box->min.y, -10.0, 1e-9);
    EXPECT_NEAR(box->max.x, 120.0, 1e-9);
    EXPECT_NEAR(box->max.y, 10.0, 1e-9);

    // A window over the arc's box but inside the circle away from the arc touches nothing.
    EXPECT_TRUE(wb::editor::inWindow(db, modelSpace(), {{1, 1}, {5, 5}}, true).empty());
    EXPECT_EQ(wb::editor::inWindow(db, modelSpace(), {{5, 5}, {9, 9}}, true), std::vector<AcDbObjectId>{arcId});
    EXPECT_EQ(wb::editor::inWindow(db, modelSpace(), {{99, -11}, {121, 1}}, false), std::vector<AcDbObjectId>{polylineId});
    EXPECT_TRUE(wb::editor::inWindow(db, modelSpace(), {{99, -9}, {121, 1}}, false).empty())
        << "the bulge reaches below the window";
}
