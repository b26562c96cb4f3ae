// Enter finishes the line and starts the next one: below by the automatic spacing of the text
// height, to the right for vertical text, or by the offsets the boxes show; only single-line
// text of the drawing's own takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "drawing/read_text.h"
#include "line_panel.h"
#include "tools/cp1251_literal.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using NextLine = LinePanelTest;

struct Spacing {
  const char* name;
  double height;
  double rotationDegrees;
  const char* typedX;
  const char* typedY;
  const char* boxX;  // the boxes after Enter
  const char* boxY;
  AcGePoint3d next;  // the line before stands at (10, 10)
};

class NextLineSpacing : public NextLine, public testing::WithParamInterface<Spacing> {};

TEST_P(NextLineSpacing, StartsTheNextLineWhereTheBoxesSay) {
  const Spacing& c = GetParam();
  CurrentText.height = c.height;
  CurrentText.rotation = c.rotationDegrees * M_PI / 180;
  const AcDbObjectId first = NewLine({10, 10, 0});
  CZendryDlg& panel = Open();
  SetBox(panel.m_editOffsetX, c.typedX);
  SetBox(panel.m_editOffsetY, c.typedY);
  Type("A");
  Press(Qt::Key_Return);

  EXPECT_EQ(panel.m_editOffsetX->text(), c.boxX);
  EXPECT_EQ(panel.m_editOffsetY->text(), c.boxY);
  ASSERT_NE(InHand(), first);
  ExpectNear(PositionOf(InHand()), c.next);
  ExpectNear(PositionOf(first), {10, 10, 0});
  EXPECT_EQ(TextOf(first), "A");
  EXPECT_EQ(TextOf(InHand()), "");
  EXPECT_EQ(QApplication::focusWidget(), panel.m_editText);
}

INSTANTIATE_TEST_SUITE_P(
    , NextLineSpacing,
    testing::Values(
        // 2.5 × 1.711428 = 4.27857, cut after one decimal.
        Spacing{"HorizontalHeight2_5", 2.5, 0, "", "", "", "-4.2", {10, 5.8, 0}},
        Spacing{"HorizontalHeight3_5", 3.5, 0, "", "", "", "-5.9", {10, 4.1, 0}},
        Spacing{"VerticalGoesToTheRight", 2.5, 90, "", "", "4.2", "", {14.2, 10, 0}},
        Spacing{"AnyOtherAngleLeavesTheBoxesEmptyAndTheLineInPlace", 2.5, 45, "", "", "", "", {10, 10, 0}},
        Spacing{"AnyOtherAngleTakesTypedOffsets", 2.5, 45, "1", "-2", "1", "-2", {11, 8, 0}},
        Spacing{"TypedOffsetsAreUsedAsShown", 2.5, 0, "", "3.75", "", "3.75", {10, 13.75, 0}},
        Spacing{"UpsideDownTakesTheOffsets", 2.5, 180, "", "-3", "", "-3", {10, 7, 0}},
        Spacing{"DownwardTakesTheOffsets", 2.5, 270, "2", "", "2", "", {12, 10, 0}},
        Spacing{"FullTurnTakesTheOffsets", 2.5, 360, "", "-3", "", "-3", {10, 7, 0}}),
    [](const testing::TestParamInfo<Spacing>& info) { return std::string(info.param.name); });

TEST_F(NextLine, TheAutomaticSpacingIsTheOffsetTheBoxShows) {
  CurrentText.height = 2.5;
  NewLine();
  Open();
  Type("A");
  Press(Qt::Key_Return);
  EXPECT_EQ(NextLineOffset.x, 0);
  EXPECT_DOUBLE_EQ(NextLineOffset.y, -4.2);
}

TEST_F(NextLine, TheOverviewsRunLeavesOneTextAtThePoint) {
  SetVariable("TEXTSIZE", 3.5);
  const AcDbObjectId first = NewLine({100, 200, 0});
  CZendryDlg& panel = Open();
  Type(QString::fromUtf8("План"));
  Press(Qt::Key_Return);
  EXPECT_EQ(panel.m_editOffsetY->text(), "-5.9");
  ExpectNear(PositionOf(InHand()), {100, 194.1, 0});
  Press(Qt::Key_Escape);

  EXPECT_FALSE(panel.isVisible());
  ASSERT_EQ(Entities(), std::vector<AcDbObjectId>{first});
  EXPECT_EQ(TextOf(first), std::string("План"_cp1251));
  ExpectNear(PositionOf(first), {100, 200, 0});
}

TEST_F(NextLine, AnEmptyLineIsErasedAndEnterTwiceLeavesOneEmptyLineInHand) {
  const AcDbObjectId first = NewLine();
  Open();
  Press(Qt::Key_Return);
  EXPECT_TRUE(IsErased(first));
  Press(Qt::Key_Return);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities().front(), InHand());
  EXPECT_EQ(TextOf(InHand()), "");
}

TEST_F(NextLine, IsPlacedByWorldOffsetsFromThePreviousLineWhateverTheUcsOrigin) {
  struct Case {
    int tileMode;
    AcGePoint3d firstAt;  // world
    AcGePoint3d nextAt;
  };
  for (const Case c : {Case{1, {11, 21, 0}, {11, 16.8, 0}}, Case{0, {1, 1, 0}, {1, -3.2, 0}}}) {
    SCOPED_TRACE(c.tileMode);
    SetVariable("TILEMODE", c.tileMode);
    NextLineOffset = {};
    m_host.variables().put("UCSORG", AcGePoint3d(10, 20, 0));
    CurrentText.height = 2.5;
    const AcDbObjectId first = NewLine({1, 1, 0});
    Open();
    Type("A");
    Press(Qt::Key_Return);
    ExpectNear(PositionOf(first), c.firstAt);
    ExpectNear(PositionOf(InHand()), c.nextAt);
    ExpectNear(CurrentText.position, c.nextAt);
  }
}

// A middle text in hand earlier must not hold the new lines on its own alignment point.
TEST_F(NextLine, NewLinesAfterAMiddleTextStandWhereTheyAreMade) {
  for (const int command : {ID_NEXT_LINE, ID_COPY_LINE}) {
    SCOPED_TRACE(command);
    CurrentText = CurrentTextRecord{};
    CurrentText.height = 2.5;
    CurrentText.horizontalMode = 4;
    CurrentText.alignmentPoint = AcGePoint3d(50, 50, 0);
    const AcDbObjectId first = NewLine({10, 10, 0});
    CZendryDlg& panel = Open();
    Type("A");
    panel.Route(Notify::Command, command);
    Type("B");
    const auto anchor = [this](AcDbObjectId id) {
      return Peek<AcDbText>(id, [](const AcDbText& t) { return t.alignmentPoint(); });
    };
    ExpectNear(anchor(first), {10, 10, 0});
    ExpectNear(anchor(InHand()), {10, 5.8, 0});
  }
}

// Multi-line text, a text inside a block reference, an attribute and a dimension's text do not
// take the line commands, nor does any text while the current layer is locked (nor a new entry
// then): nothing is created, moved or relabelled.
TEST_F(NextLine, TheLineCommandsLeaveOtherTextsAlone) {
  const auto mtextInHand = [this] {
    auto* mtext = new AcDbMText();
    mtext->setLocation({10, 10, 0});
    mtext->setContents("M");
    NameOf(Append(mtext), CurrentText.entityName);
    ReadPreselectedText();
  };
  const auto nestedInHand = [this] {
    NewLine();
    CurrentText.nested = true;
  };
  const auto dimensionTextInHand = [this] {
    NewLine();
    CurrentText.inDimension = true;
  };
  // An attribute belongs to its block reference; Enter on it makes no line of the drawing's own.
  const auto attributeInHand = [this] {
    auto* attribute = new AcDbAttribute();
    attribute->setTag("NR");
    attribute->setPosition({10, 10, 0});
    NameOf(Append(attribute), CurrentText.entityName);
    CurrentText.className = "AcDbAttribute";
    CurrentText.position = AcGePoint3d(10, 10, 0);
  };
  // A line made on a locked current layer could never be written.
  const auto currentLayerLocked = [this] {
    NewLine();
    wb::db::impl(Drawing()).layers().set("0", {false, true});
  };
  const std::pair<const char*, std::function<void()>> cases[] = {{"mtext", mtextInHand},
                                                                 {"nested", nestedInHand},
                                                                 {"dimension", dimensionTextInHand},
                                                                 {"attribute", attributeInHand},
                                                                 {"locked layer", currentLayerLocked}};
  for (const auto& [name, putInHand] : cases) {
    for (const int command : {ID_NEXT_LINE, ID_COPY_LINE, ID_LINE_WRAP, ID_NEW_ENTRY}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(command));
      if (command == ID_NEW_ENTRY && std::string(name) != "locked layer") continue;
      CurrentText = CurrentTextRecord{};
      putInHand();
      const std::vector<AcDbObjectId> before = Entities();
      const AcDbObjectId inHand = InHand();
      CZendryDlg& panel = Open();
      const QString kind = panel.m_lblKind->text();
      panel.Route(Notify::Command, command);
      EXPECT_EQ(Entities(), before);
      EXPECT_EQ(InHand(), inHand);
      EXPECT_EQ(panel.m_lblKind->text(), kind);
      ExpectNear(CurrentText.position, {10, 10, 0});
    }
  }
}

}  // namespace
