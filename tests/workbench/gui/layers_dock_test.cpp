// The layers dock shows the drawing's layers and turns each click into the LAYER command a user
// could type; the command's result is what the dock then shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

#include "graphics_fixture.h"
#include "workbench/db/Access.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/gui/LayersDock.h"

using wb::gui::LayersDock;

namespace {

class LayersDockTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        const AcDbObjectId wall = addLine(modelSpace(), {0, 0, 0}, {10, 0, 0});
        wb::db::Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(wall))) = "Walls";
        dock = std::make_unique<LayersDock>(host, [this](const std::string& line) { typed.push_back(line); });
    }

    void runTyped()
    {
        runTypedLines(typed);
        typed.clear();
        dock->refresh();
    }
    int row(const std::string& layer)
    {
        for (int r = 0; r < table().rowCount(); ++r)
            if (table().item(r, LayersDock::Name)->text().toStdString() == layer)
                return r;
        return -1;
    }
    QTableWidget& table() { return dock->table(); }
    QTableWidgetItem* cell(const std::string& layer, int column) { return table().item(row(layer), column); }

    std::unique_ptr<LayersDock> dock;
    std::vector<std::string> typed;
};

TEST_F(LayersDockTest, ShowsTheLayersTheDrawingKnowsWithTheirState)
{
    ASSERT_EQ(table().rowCount(), 2);
    EXPECT_EQ(cell("0", LayersDock::Current)->text(), QStringLiteral("\u2713"));
    EXPECT_TRUE(cell("Walls", LayersDock::Current)->text().isEmpty());
    EXPECT_EQ(cell("Walls", LayersDock::On)->checkState(), Qt::Checked);
    EXPECT_EQ(cell("Walls", LayersDock::Colour)->text(), QStringLiteral("white"));
    auto* linetype = qobject_cast<QComboBox*>(table().cellWidget(row("Walls"), LayersDock::Linetype));
    ASSERT_NE(linetype, nullptr);
    EXPECT_EQ(linetype->currentText(), QStringLiteral("Continuous"));
}

// Layer names are one layer whatever their case, Cyrillic too, and the dock shows the first
// spelling met: the table's, then the entities' in drawing order.
TEST_F(LayersDockTest, ALayerSpelledInSeveralCasesIsOneRowAsFirstSpelled)
{
    for (const char* layer : {"walls", "DOORS", "Doors", "Стены", "WALLS", "СТЕНЫ", "doors", "стены"}) {
        const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {1, 1, 0});
        wb::db::Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(line))) = layer;
    }
    dock->refresh();
    std::vector<std::string> rows;
    for (int r = 0; r < table().rowCount(); ++r)
        rows.push_back(table().item(r, LayersDock::Name)->text().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"0", "Walls", "DOORS", "Стены"}));
}

// A changed entity on a layer the dock shows costs no new table; one on a layer it does not
// show yet brings the table up to date.
TEST_F(LayersDockTest, ChangedEntitiesShowTheirLayersWithoutRebuildingForKnownOnes)
{
    QTableWidgetItem* const wallsName = cell("Walls", LayersDock::Name);
    const AcDbObjectId onWalls = addLine(modelSpace(), {0, 5, 0}, {10, 5, 0});
    wb::db::Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(onWalls))) = "Walls";
    dock->entitiesChanged({onWalls});
    dock->refresh();
    EXPECT_EQ(cell("Walls", LayersDock::Name), wallsName) << "the table was not filled again";

    const AcDbObjectId onDoors = addLine(modelSpace(), {0, 9, 0}, {10, 9, 0});
    wb::db::Access::layer(*AcDbEntity::cast(wb::db::impl(drawing()).peek(onDoors))) = "Doors";
    dock->entitiesChanged({onDoors});
    dock->refresh();
    ASSERT_EQ(table().rowCount(), 3);
    EXPECT_NE(row("Doors"), -1);
}

TEST_F(LayersDockTest, EachChangeIsTypedAsALayerCommandAndShownAsItsResult)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string typed;
        std::function<bool()> done;
    };
    const auto& layers = wb::db::impl(drawing()).layers();
    const std::vector<Case> cases = {
        {"off", [&] { cell("Walls", LayersDock::On)->setCheckState(Qt::Unchecked); }, "_LAYER\n_OFF\nWalls\n",
         [&] { return layers.get("Walls").off; }},
        {"frozen", [&] { cell("Walls", LayersDock::Frozen)->setCheckState(Qt::Checked); }, "_LAYER\n_Freeze\nWalls\n",
         [&] { return layers.get("Walls").frozen; }},
        {"locked", [&] { cell("Walls", LayersDock::Locked)->setCheckState(Qt::Checked); }, "_LAYER\n_LOck\nWalls\n",
         [&] { return layers.get("Walls").locked; }},
        {"colour", [&] { cell("Walls", LayersDock::Colour)->setText(QStringLiteral("blue")); },
         "_LAYER\n_Color\n5\nWalls\n", [&] { return layers.get("Walls").colour == 5; }},
        {"current", [&] { emit table().cellClicked(row("Walls"), LayersDock::Current); }, "_LAYER\n_Set\nWalls\n",
         [&] { return false; }},  // refused: Walls is frozen by now
        {"thawed", [&] { cell("Walls", LayersDock::Frozen)->setCheckState(Qt::Unchecked); }, "_LAYER\n_Thaw\nWalls\n",
         [&] { return !layers.get("Walls").frozen; }},
        {"current again", [&] { emit table().cellClicked(row("Walls"), LayersDock::Current); }, "_LAYER\n_Set\nWalls\n",
         [&] { return cell("Walls", LayersDock::Current)->text() == QStringLiteral("\u2713"); }},
        {"new", [&] { dock->newButton().click(); }, "_LAYER\n_New\nLayer1\n", [&] { return row("Layer1") >= 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        ASSERT_EQ(typed, std::vector<std::string>{c.typed});
        runTyped();
        EXPECT_EQ(c.done(), std::string(c.what) != "current");
    }
    EXPECT_EQ(cell("Walls", LayersDock::On)->checkState(), Qt::Unchecked) << "the table follows the drawing";
    EXPECT_NE(transcript.find("Cannot set current layer to a frozen layer."), std::string::npos);
}

TEST_F(LayersDockTest, AColourTheCommandWouldRefuseIsNotTypedAndTheCellShowsTheLayersColour)
{
    cell("Walls", LayersDock::Colour)->setText(QStringLiteral("0"));
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(cell("Walls", LayersDock::Colour)->text(), QStringLiteral("white"));
}

// In the window, the dock opens as wide as its columns, so no header or layer name is cut off,
// but takes no more than two fifths of the window from the drawing.
TEST_F(LayersDockTest, OpensAsWideAsItsColumnsUpToTwoFifthsOfTheWindow)
{
    for (const int windowWidth : {1600, 700}) {
        QMainWindow frame;
        frame.setCentralWidget(new QWidget);
        frame.resize(windowWidth, 700);
        auto* docked = new LayersDock(host, [](const std::string&) {}, &frame);
        frame.addDockWidget(Qt::RightDockWidgetArea, docked);
        frame.show();
        QCoreApplication::processEvents();
        docked->refresh();
        QCoreApplication::processEvents();
        const int columns = docked->table().horizontalHeader()->length();
        EXPECT_LE(docked->width(), windowWidth * 2 / 5 + 1) << windowWidth;
        if (windowWidth * 2 / 5 > columns + 40)
            EXPECT_GT(docked->table().viewport()->width(), columns) << "every column in sight";
        else
            EXPECT_GE(docked->width(), windowWidth * 2 / 5 - 1) << "as wide as it may be";
    }
}

}  // namespace
