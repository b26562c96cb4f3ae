// The properties dock shows what the pick-first set holds and types each change of a general
// property as CHPROP on it; what the command made of it is what the dock then shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "graphics_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/gui/PropertiesDock.h"

using wb::db::Access;
using wb::gui::PropertiesDock;

namespace {

class PropertiesDockTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        line = addLine(modelSpace(), {0, 0, 0}, {3, 4, 0});
        circle = addEntity(modelSpace(), new AcDbCircle({20, 0, 0}, 2));
        wb::db::impl(drawing()).layers().set("Walls", {});
        dock = std::make_unique<PropertiesDock>(host, [this](const std::string& line) { typed.push_back(line); });
    }
    void select(std::vector<AcDbObjectId> ids)
    {
        host.pickFirst().set(std::move(ids));
        dock->refresh();
    }
    // The pick-first set stays in hand, as the window keeps it.
    void runTyped()
    {
        const std::vector<AcDbObjectId> selection = host.pickFirst().entities();
        runTypedLines(typed);
        typed.clear();
        select(selection);
    }
    AcDbEntity& entity(AcDbObjectId id) { return *AcDbEntity::cast(wb::db::impl(drawing()).stubOf(id)->object()); }

    AcDbObjectId line, circle;
    std::unique_ptr<PropertiesDock> dock;
    std::vector<std::string> typed;
};

TEST_F(PropertiesDockTest, ShowsTheSelectionsSharedPropertiesAndOneEntitysGeometry)
{
    EXPECT_EQ(dock->summary().text(), QStringLiteral("No selection"));
    EXPECT_FALSE(dock->layer().isEnabled());

    Access::color(entity(circle)) = 5;
    select({line});
    EXPECT_EQ(dock->summary().text(), QStringLiteral("LINE"));
    EXPECT_EQ(dock->layer().currentText(), QStringLiteral("0"));
    EXPECT_EQ(dock->colour().text(), QStringLiteral("BYLAYER"));
    EXPECT_EQ(dock->lineWeight().currentText(), QStringLiteral("ByLayer"));
    const auto details = dock->details();
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0].second, QStringLiteral("0.0000, 0.0000, 0.0000"));
    EXPECT_EQ(details[2], std::make_pair(QStringLiteral("Length"), QStringLiteral("5.0000")));

    select({line, circle});
    EXPECT_EQ(dock->summary().text(), QStringLiteral("2 objects"));
    EXPECT_TRUE(dock->colour().text().isEmpty()) << "the colours differ";
    EXPECT_EQ(dock->layer().currentText(), QStringLiteral("0"));
    EXPECT_TRUE(dock->details().empty());
}

TEST_F(PropertiesDockTest, EachChangeIsTypedAsChpropAndIsOneUndoStep)
{
    select({line, circle});
    dock->layer().setCurrentText(QStringLiteral("Walls"));
    emit dock->layer().textActivated(QStringLiteral("Walls"));
    ASSERT_EQ(typed, std::vector<std::string>{"_CHPROP\n_LAyer\nWalls\n"});
    runTyped();
    EXPECT_EQ(Access::layer(entity(line)), "Walls");
    EXPECT_EQ(Access::layer(entity(circle)), "Walls");
    EXPECT_EQ(dock->layer().currentText(), QStringLiteral("Walls"));

    dock->colour().setText(QStringLiteral("blue"));
    emit dock->colour().editingFinished();
    ASSERT_EQ(typed, std::vector<std::string>{"_CHPROP\n_Color\nblue\n"});
    runTyped();
    EXPECT_EQ(Access::color(entity(line)), 5);

    emit dock->lineWeight().textActivated(QStringLiteral("0.35"));
    runTyped();
    EXPECT_EQ(Access::lineWeight(entity(circle)), 35);

    dock->colour().setText(QStringLiteral("purple"));
    emit dock->colour().editingFinished();
    EXPECT_TRUE(typed.empty()) << "a colour CHPROP would refuse is not typed";
    EXPECT_EQ(dock->colour().text(), QStringLiteral("blue"));

    type("U");
    dock->refresh();
    EXPECT_EQ(Access::lineWeight(entity(circle)), -1);
    EXPECT_EQ(Access::color(entity(line)), 5) << "one step each";
}

// Typing into a text changes an entity at every key: the dock lists every entity's layer again
// only when a changed one names a layer it does not list, and shows the selection again only
// when a selected entity changed.
TEST_F(PropertiesDockTest, ChangedEntitiesShowAgainOnlyWhatTheyChange)
{
    wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    select({line});
    dock->layer().setCurrentIndex(-1);  // what a rebuild would set back to the line's layer
    db.touch();
    dock->entitiesChanged({circle});
    dock->refresh();
    EXPECT_EQ(dock->layer().currentIndex(), -1) << "the dock was filled again for an entity it does not show";

    Access::layer(entity(circle)) = "Doors";
    db.touch();
    dock->entitiesChanged({circle});
    dock->refresh();
    EXPECT_GE(dock->layer().findText(QStringLiteral("Doors")), 0);
    EXPECT_EQ(dock->layer().currentText(), QStringLiteral("0"));

    dock->layer().setCurrentIndex(-1);
    db.touch();
    dock->entitiesChanged({modelSpace()});
    dock->refresh();
    EXPECT_EQ(dock->layer().currentText(), QStringLiteral("0")) << "another object may change what a shown entity's fields say";

    AcDbEntity* moved = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(moved, line, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(moved)->setStartPoint({1, 1, 0});
    moved->close();
    dock->entitiesChanged({line});
    dock->refresh();
    ASSERT_FALSE(dock->details().empty());
    EXPECT_EQ(dock->details()[0].second, QStringLiteral("1.0000, 1.0000, 0.0000"));
    EXPECT_GE(dock->layer().findText(QStringLiteral("Doors")), 0);
}

}  // namespace
