// The basic drawing commands as a draughtsman types them: what they put into the drawing, how they
// take the pick-first set, windows and locked layers, and that U takes each back whole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics_fixture.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/EntityOutline.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/SystemVariables.h"

using wb::db::Access;

namespace {

class DrawingCommandsTest : public GraphicsFixture {
protected:
    std::vector<AcDbObjectId> live(const char* dxfType)
    {
        std::vector<AcDbObjectId> out;
        for (AcDbObjectId id : wb::db::impl(drawing()).entitiesOf(modelSpace())) {
            const auto* entity = AcDbEntity::cast(wb::db::impl(drawing()).peek(id));
            if (!wb::db::impl(drawing()).isErased(id) && wb::db::entityTypeName(*entity) == dxfType)
                out.push_back(id);
        }
        return out;
    }
    wb::db::EntityOutline line(AcDbObjectId id)
    {
        return *wb::db::outlineOf(*AcDbEntity::cast(wb::db::impl(drawing()).peek(id)));
    }
    static void expectAt(const AcGePoint3d& p, double x, double y)
    {
        EXPECT_NEAR(p.x, x, 1e-9);
        EXPECT_NEAR(p.y, y, 1e-9);
    }
};

TEST_F(DrawingCommandsTest, LineDrawsSegmentsTakesOneBackAndCloses)
{
    type("LINE", {"0,0", "10,0", "10,5", "99,99", "U", "0,5", "C"});
    const auto lines = live("LINE");
    ASSERT_EQ(lines.size(), 4u);
    expectAt(line(lines[2]).points[1], 0, 5);
    expectAt(line(lines[3]).points[0], 0, 5);
    expectAt(line(lines[3]).points[1], 0, 0);
    EXPECT_NE(transcript.find("Specify next point or [Close/Undo]: "), std::string::npos);
}

TEST_F(DrawingCommandsTest, LinePointsAreInTheUcsAndFollowOrtho)
{
    host.variables().put("UCSORG", AcGePoint3d(100, 200, 0));
    host.variables().set("ORTHOMODE", 1);
    type("LINE", {"0,0", "10,3", ""});
    const auto lines = live("LINE");
    ASSERT_EQ(lines.size(), 1u);
    expectAt(line(lines[0]).points[0], 100, 200);
    expectAt(line(lines[0]).points[1], 110, 200);
}

TEST_F(DrawingCommandsTest, TextPlacesOneLineAndItsHeightBecomesTheDefault)
{
    type("TEXT", {"5,6", "3.5", "90", "Привет, мир"});
    const auto texts = live("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    const auto* text = AcDbText::cast(wb::db::impl(drawing()).peek(texts[0]));
    EXPECT_EQ(Access::text(*text), "Привет, мир");
    expectAt(text->position(), 5, 6);
    EXPECT_DOUBLE_EQ(text->height(), 3.5);
    EXPECT_NEAR(text->rotation(), std::numbers::pi / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(host.variables().real("TEXTSIZE"), 3.5);

    // A bad height is explained and asked again; Enter takes the default.
    type("TEXT", {"0,0", "-1", "", "", "second"});
    EXPECT_NE(transcript.find("Value must be positive and nonzero."), std::string::npos);
    EXPECT_DOUBLE_EQ(AcDbText::cast(wb::db::impl(drawing()).peek(live("TEXT").at(1)))->height(), 3.5);
}

TEST_F(DrawingCommandsTest, StyleMakesAStyleCurrentAndAFixedHeightSkipsTheHeightPrompt)
{
    type("STYLE", {"Narrow", "romans.shx", "7", "0.7"});
    const wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    const auto* style = AcDbTextStyleTableRecord::cast(db.peek(db.findRecord(db.textStyleTable(), "narrow")));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(Access::fileName(*style), "romans.shx");
    EXPECT_DOUBLE_EQ(style->textSize(), 7.0);
    EXPECT_DOUBLE_EQ(style->xScale(), 0.7);
    EXPECT_EQ(std::get<std::string>(*host.variables().get("TEXTSTYLE")), "Narrow");

    type("TEXT", {"0,0", "0", "fixed"});
    const auto* text = AcDbText::cast(db.peek(live("TEXT").at(0)));
    EXPECT_DOUBLE_EQ(text->height(), 7.0);
    EXPECT_EQ(text->textStyle(), db.findRecord(db.textStyleTable(), "Narrow"));

    // Changing it keeps the one record.
    const std::size_t styles = db.recordsOf(db.textStyleTable()).size();
    type("STYLE", {"NARROW", "", "0", ""});
    EXPECT_EQ(db.recordsOf(db.textStyleTable()).size(), styles);
    EXPECT_DOUBLE_EQ(style->textSize(), 0.0);

    type("STYLE", {"bad<name", "Good"});
    EXPECT_NE(transcript.find("Invalid style name \"bad<name\"."), std::string::npos);
}

TEST_F(DrawingCommandsTest, EraseTakesThePickFirstSetAndUndoBringsItBack)
{
    const AcDbObjectId a = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId b = addLine(modelSpace(), {0, 5, 0}, {10, 5, 0});
    host.pickFirst().set({a});
    type("ERASE");
    EXPECT_TRUE(wb::db::impl(drawing()).isErased(a));
    EXPECT_FALSE(wb::db::impl(drawing()).isErased(b));
    EXPECT_TRUE(host.pickFirst().entities().empty());
    type("U");
    EXPECT_FALSE(wb::db::impl(drawing()).isErased(a));
}

TEST_F(DrawingCommandsTest, SelectionWindowsGoLeftToRightForInsideAndRightToLeftForCrossing)
{
    const AcDbObjectId inside = addLine(modelSpace(), {1, 1, 0}, {2, 2, 0});
    const AcDbObjectId across = addLine(modelSpace(), {5, 1, 0}, {50, 1, 0});
    type("ERASE", {"-1,-1", "10,10", ""});
    EXPECT_TRUE(wb::db::impl(drawing()).isErased(inside));
    EXPECT_FALSE(wb::db::impl(drawing()).isErased(across));
    type("ERASE", {"10,10", "4,-1", ""});
    EXPECT_TRUE(wb::db::impl(drawing()).isErased(across));
    EXPECT_NE(transcript.find("Specify opposite corner: "), std::string::npos);
}

TEST_F(DrawingCommandsTest, LockedLayersAreLeftOutOfEditsAndLayersCanBeSwitched)
{
    const AcDbObjectId kept = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(kept))) = "Walls";
    type("LAYER", {"LOck", "walls", "OFF", "Walls,Nope", ""});
    const wb::db::LayerState state = wb::db::impl(drawing()).layers().get("WALLS");
    EXPECT_TRUE(state.locked);
    EXPECT_TRUE(state.off);
    EXPECT_NE(transcript.find("Cannot find layer \"Nope\"."), std::string::npos);
    type("ERASE", {"ALL", ""});
    EXPECT_FALSE(wb::db::impl(drawing()).isErased(kept));
    EXPECT_NE(transcript.find("1 was on a locked layer."), std::string::npos);
    type("LAYER", {"Unlock", "*", "ON", "*", ""});
    EXPECT_FALSE(wb::db::impl(drawing()).layers().get("Walls").locked);
    EXPECT_FALSE(wb::db::impl(drawing()).layers().get("Walls").off);
}

TEST_F(DrawingCommandsTest, MoveShiftsLinesTextsAndReferencesWithTheirAttributesAndUndoPutsThemBack)
{
    const AcDbObjectId lineId = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    const AcDbObjectId textId = addText(modelSpace(), {20, 20, 0}, "T");
    const AcDbObjectId block = addBlock("B");
    addLine(block, {0, 0, 0}, {1, 1, 0});
    const AcDbObjectId reference = addInsert(modelSpace(), block, {50, 50, 0});
    const AcDbObjectId attribute = addAttribute(reference, {50, 55, 0}, "A");
    host.pickFirst().set({lineId, textId, reference});
    type("MOVE", {"1,1", "4,5"});
    expectAt(line(lineId).points[0], 3, 4);
    expectAt(AcDbText::cast(wb::db::impl(drawing()).peek(textId))->position(), 23, 24);
    expectAt(AcDbBlockReference::cast(wb::db::impl(drawing()).peek(reference))->position(), 53, 54);
    expectAt(AcDbText::cast(wb::db::impl(drawing()).peek(attribute))->position(), 53, 59);

    type("U");
    expectAt(line(lineId).points[0], 0, 0);
    expectAt(AcDbBlockReference::cast(wb::db::impl(drawing()).peek(reference))->position(), 50, 50);
    expectAt(AcDbText::cast(wb::db::impl(drawing()).peek(attribute))->position(), 50, 55);
}

TEST_F(DrawingCommandsTest, MoveNamesWhatTheDrawingKeepsOnlyAsReadAndLeavesItWhereItIs)
{
    AcDbObjectId face;
    addForeign(modelSpace(), "3DFACE", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, &face);
    const AcDbObjectId lineId = addLine(modelSpace(), {0, 5, 0}, {10, 5, 0});
    host.pickFirst().set({face, lineId});
    type("MOVE", {"0,0", "1,1"});
    expectAt(line(face).points[0], 0, 0);
    expectAt(line(lineId).points[0], 1, 6);
    EXPECT_NE(transcript.find("1 not moved: 3DFACE cannot be moved"), std::string::npos) << transcript;
}

TEST_F(DrawingCommandsTest, MoveWithEnterAtTheSecondPointTakesTheBaseAsTheDisplacement)
{
    const AcDbObjectId lineId = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    type("MOVE", {"L", "", "2,3", ""});
    expectAt(line(lineId).points[1], 12, 3);
}

}  // namespace

TEST_F(DrawingCommandsTest, LayerOptionsMakeColourFreezeAndSetLayersAsOneUndoStep)
{
    const AcDbObjectId wall = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(wall))) = "Walls";
    type("LAYER", {"New", "Doors,Bad<Name",
                   "Color", "300", "red", "walls",
                   "Color", "5", "Doors",
                   "Ltype", "DASHED", "", "Doors",
                   "Freeze", "Walls",
                   "Set", "Walls",
                   "Make", "Plan",
                   "Freeze", "PLAN",
                   "Thaw", "Walls",
                   ""});
    const auto& layers = wb::db::impl(drawing()).layers();
    struct Expected {
        const char* layer;
        bool frozen;
        int colour;
    };
    for (const Expected& e : {Expected{"Walls", false, 1}, Expected{"Doors", false, 5}, Expected{"Plan", false, 7}}) {
        SCOPED_TRACE(e.layer);
        EXPECT_EQ(layers.get(e.layer).frozen, e.frozen);
        EXPECT_EQ(layers.get(e.layer).colour, e.colour);
        EXPECT_EQ(layers.get(e.layer).linetype, "Continuous");
    }
    EXPECT_EQ(std::get<std::string>(*host.variables().get("CLAYER")), "Plan");
    for (const char* said : {"Invalid layer name.", "Requires an integer between 1 and 255 or a color name.",
                             "Linetype DASHED not found.  Use the LINETYPE command to load it.",
                             "Cannot set current layer to a frozen layer.",
                             "Cannot freeze layer \"Plan\".  It is the CURRENT layer.",
                             "Enter name list of layer(s) for color 1 (red) <0>: "})
        EXPECT_NE(transcript.find(said), std::string::npos) << said;

    type("LAYER", {"?", ""});
    EXPECT_NE(transcript.find("Walls                           On                 red     Continuous\n"), std::string::npos);
    EXPECT_NE(transcript.find("Plan                            On Current         white   Continuous\n"),
              std::string::npos);

    type("U");
    EXPECT_EQ(layers.get("Walls"), wb::db::LayerState{});
    EXPECT_EQ(layers.all().count("Plan"), 0u) << "the layer made is gone";
    EXPECT_EQ(std::get<std::string>(*host.variables().get("CLAYER")), "0");
    type("REDO");
    EXPECT_EQ(layers.get("Walls").colour, 1);
    EXPECT_EQ(std::get<std::string>(*host.variables().get("CLAYER")), "Plan");
}
