// CHPROP and MATCHPROP: the properties they give, the answers they refuse, and that U takes
// each back whole.
#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/PickFirst.h"

using wb::db::Access;

namespace {

class PropertyCommandsTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        line = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
        circle = addEntity(modelSpace(), new AcDbCircle({20, 0, 0}, 2));
        wb::db::impl(drawing()).layers().set("Walls", {});
        wb::db::impl(drawing()).linetypes().push_back("DASHED");
    }
    const AcDbEntity& entity(AcDbObjectId id) { return *AcDbEntity::cast(wb::db::impl(drawing()).peek(id)); }

    AcDbObjectId line, circle;
};

TEST_F(PropertyCommandsTest, ChpropChangesEachPropertyOfTheSelectionAsOneUndoStep)
{
    struct Case {
        std::deque<std::string> answers;
        std::function<bool(const AcDbEntity&)> changed;
        const char* refusal;  // said for a bad answer on the way
    };
    const Case cases[] = {
        {{"C", "300", "red"}, [](const AcDbEntity& e) { return Access::color(e) == 1; },
         "Requires an integer between 1 and 255, BYLAYER, BYBLOCK or a color name."},
        {{"C", "BYBLOCK"}, [](const AcDbEntity& e) { return Access::color(e) == 0; }, nullptr},
        {{"LA", "Roof", "walls"}, [](const AcDbEntity& e) { return Access::layer(e) == "Walls"; },
         "Cannot find layer \"Roof\"."},
        {{"LT", "HIDDEN", "dashed"}, [](const AcDbEntity& e) { return Access::linetype(e) == "DASHED"; },
         "Linetype HIDDEN not found.  Use the LINETYPE command to load it."},
        {{"LW", "3", "0.3"}, [](const AcDbEntity& e) { return Access::lineWeight(e) == 30; },
         "Requires ByLayer, ByBlock, Default or a lineweight from 0 to 2.11 mm."},
        {{"LW", "0.26"}, [](const AcDbEntity& e) { return Access::lineWeight(e) == 25; }, nullptr},  // the nearest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back());
        transcript.clear();
        std::deque<std::string> answers{"ALL", ""};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        answers.push_back("");
        type("CHPROP", answers);
        EXPECT_TRUE(c.changed(entity(line)));
        EXPECT_TRUE(c.changed(entity(circle)));
        if (c.refusal) {
            EXPECT_NE(transcript.find(c.refusal), std::string::npos);
        }
        type("U");
        EXPECT_FALSE(c.changed(entity(line))) << "U takes it back";
    }
    type("CHPROP", {"ALL", "", "C", ""});
    EXPECT_NE(transcript.find("Enter new color <BYLAYER>: "), std::string::npos) << "the selection's common value";
}

TEST_F(PropertyCommandsTest, MatchpropGivesTheSourcesPropertiesAndTextsTheirStyleAndHeight)
{
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).stubOf(circle)->object())) = "Walls";
    Access::color(*AcDbEntity::cast(wb::db::impl(drawing()).stubOf(circle)->object())) = 3;
    const AcDbObjectId source = addText(modelSpace(), {0, 10, 0}, "source", 5.0);
    const AcDbObjectId target = addText(modelSpace(), {0, 20, 0}, "target", 2.5);
    Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).stubOf(source)->object())) = "Walls";

    type("MATCHPROP", {"20,2", "0,0", ""});
    EXPECT_EQ(Access::layer(entity(line)), "Walls");
    EXPECT_EQ(Access::color(entity(line)), 3);
    type("MATCHPROP", {"1,11", "1,21", ""});
    EXPECT_DOUBLE_EQ(AcDbText::cast(&entity(target))->height(), 5.0);
    EXPECT_EQ(Access::layer(entity(target)), "Walls");
    type("U");
    EXPECT_DOUBLE_EQ(AcDbText::cast(&entity(target))->height(), 2.5);
    EXPECT_EQ(Access::layer(entity(target)), "0");
}

}  // namespace
