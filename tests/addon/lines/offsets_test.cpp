// The next-line offset boxes: a box's value is the offset, reverse turns both round, and the
// measure button takes them between two points picked with the ortho mode on, restoring the
// mode whichever way the pick ends.
#include <gtest/gtest.h>

#include <vector>

#include "line_panel.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using OffsetBoxes = LinePanelTest;

// The offsets and the box texts differ on purpose: the offset keeps the full measure, while a box
// shows one decimal, cut rather than rounded. So -7.89 shows as "-7.8", where rounding would give
// "-7.9", and a zero offset leaves its box empty.
struct Measured {
  const char* name;
  const char* second;  // typed at the second prompt; the first point is 0,0
  double x;
  double y;
  const char* boxX;
  const char* boxY;
};

class TwoPointOffset : public OffsetBoxes, public testing::WithParamInterface<Measured> {};

TEST_P(TwoPointOffset, MeasuresWithTheOrthoModeOnAndKeepsFullPrecision) {
  const Measured& c = GetParam();
  // Starting from 0 makes the test tell two things: a zero on one axis shows that the mode was on
  // during the pick, and the 0 read afterwards shows that it was put back.
  SetVariable("ORTHOMODE", 0);
  NewLine();
  CZendryDlg& panel = Open();
  // Both answers are queued before the click, because the whole pick runs inside it.
  m_input.Type("0,0");
  m_input.Type(c.second);
  panel.m_btnOffsetPick->click();

  EXPECT_EQ(m_input.Prompts(), (std::vector<std::string>{"\nПервая точка: ", "\nВторая точка: "}));
  EXPECT_EQ(NextLineOffset.x, c.x);
  EXPECT_EQ(NextLineOffset.y, c.y);
  EXPECT_EQ(panel.m_editOffsetX->text(), c.boxX);
  EXPECT_EQ(panel.m_editOffsetY->text(), c.boxY);
  EXPECT_EQ(m_host.variables().integer("ORTHOMODE"), 0);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_FALSE(panel.editorCommandActive());
  EXPECT_EQ(panel.m_editOffsetX->toolTip(), QString::fromUtf8("Смещение по Х"));
}

// With the ortho mode on, the second point comes onto the axis through the first that it lies
// closer to.
INSTANTIATE_TEST_SUITE_P(, TwoPointOffset,
                         testing::Values(Measured{"Across", "12.345,-7.89", 12.345, 0, "12.3", ""},
                                         Measured{"Down", "1,-7.89", 0, -7.89, "", "-7.8"},
                                         Measured{"SamePointEmptiesTheBoxes", "0,0", 0, 0, "", ""}),
                         [](const testing::TestParamInfo<Measured>& info) { return std::string(info.param.name); });

// Follows one value through both precisions. The pick stores -3.78 and the box shows "-3.7";
// typing then replaces the stored offset with the box's value, so Enter puts the next line at 10 -
// 3.7 = 6.3 and not at 6.22.
TEST_F(OffsetBoxes, TheNextLineUsesTheMeasuredOffsetAsTheBoxShowsIt) {
  NewLine({10, 10, 0});
  CZendryDlg& panel = Open();
  m_input.Type("0,0");
  m_input.Type("0,-3.78");
  panel.m_btnOffsetPick->click();
  EXPECT_EQ(NextLineOffset.y, -3.78);
  Type("A");  // the entity update reads the boxes back
  EXPECT_DOUBLE_EQ(NextLineOffset.y, -3.7);
  Press(Qt::Key_Return);
  ExpectNear(PositionOf(InHand()), {10, 6.3, 0});
}

TEST_F(OffsetBoxes, EscapeAtEitherPointEndsThePanelAndRestoresTheOrthoMode) {
  for (const int answered : {0, 1}) {
    for (const int orthoBefore : {0, 1}) {
      SCOPED_TRACE(std::to_string(answered) + " points, ortho " + std::to_string(orthoBefore));
      SetVariable("ORTHOMODE", orthoBefore);
      // Each round needs a line of its own, since cancelling the panel erases the empty one.
      const AcDbObjectId line = NewLine();
      CZendryDlg& panel = Open();
      // With one answer queued, Escape meets the second prompt; with none, the first.
      if (answered == 1) m_input.Type("0,0");
      m_input.Escape();
      panel.m_btnOffsetPick->click();
      EXPECT_FALSE(panel.isVisible());
      EXPECT_EQ(panel.result(), CAdUiBaseDialog::IDCANCEL);
      EXPECT_EQ(m_host.variables().integer("ORTHOMODE"), orthoBefore);
      EXPECT_TRUE(IsErased(line)) << "an empty line goes";
    }
  }
}

// The counterpart of the empty line above: once "A" has been written to the entity, cancelling the
// pick leaves both the line and its text.
TEST_F(OffsetBoxes, AWrittenLineStaysWhenThePickIsCancelled) {
  const AcDbObjectId line = NewLine();
  CZendryDlg& panel = Open();
  Type("A");
  m_input.Escape();
  panel.m_btnOffsetPick->click();
  EXPECT_FALSE(IsErased(line));
  EXPECT_EQ(TextOf(line), "A");
}

TEST_F(OffsetBoxes, ReverseTurnsBothBoxesRound) {
  struct Case {
    const char* before;
    const char* after;
    double offset;
  };
  NewLine();
  CZendryDlg& panel = Open();
  // The sign changes and the value is cut towards zero, so 2.97 becomes -2.9. An empty box counts
  // as zero and comes back as "0.0". Zero must not turn into "-0.0", which the text comparison
  // alone can catch, because -0.0 == 0.
  for (const Case c : {Case{"12.3", "-12.3", -12.3}, Case{"-7.8", "7.8", 7.8}, Case{"", "0.0", 0},
                       Case{"2.97", "-2.9", -2.9}, Case{"0.0", "0.0", 0}}) {
    SCOPED_TRACE(c.before);
    SetBox(panel.m_editOffsetX, c.before);
    SetBox(panel.m_editOffsetY, c.before);
    // A value that no case expects, so the offsets checked below must have been set by the click.
    NextLineOffset = {99, 99};
    panel.m_btnOffsetReverse->click();
    EXPECT_EQ(panel.m_editOffsetX->text(), c.after);
    EXPECT_EQ(panel.m_editOffsetY->text(), c.after);
    EXPECT_EQ(NextLineOffset.x, c.offset);
    EXPECT_EQ(NextLineOffset.y, c.offset);
  }
}

TEST_F(OffsetBoxes, ABoxReadsAsTheLibraryReadsANumber) {
  struct Case {
    const char* typed;
    double offset;
  };
  NewLine();
  CZendryDlg& panel = Open();
  // Reading stops at the first character that cannot continue the number: "1-2" gives 1, and a
  // lone sign or point gives 0. Typed decimals are not cut, so 3.75 stays 3.75.
  for (const Case c : {Case{"3.75", 3.75}, Case{"1-2", 1}, Case{"-", 0}, Case{".", 0}}) {
    SCOPED_TRACE(c.typed);
    SetBox(panel.m_editOffsetY, c.typed);
    EXPECT_EQ(NextLineOffset.y, c.offset);
  }
}

TEST_F(OffsetBoxes, OffsetsComeBackWhenThePanelOpensAgain) {
  NewLine();
  CZendryDlg& first = Open();
  m_input.Type("0,0");
  m_input.Type("12.345,-1");
  first.m_btnOffsetPick->click();
  // The first panel has to be closed before the second opens; the offset must outlast it. The
  // second point, 12.345,-1, lies closer to the horizontal axis, so Y is zero and its box comes
  // back empty.
  Press(Qt::Key_Escape);
  ASSERT_FALSE(first.isVisible());

  NewLine();
  CZendryDlg& second = Open();
  EXPECT_EQ(second.m_editOffsetX->text(), "12.3");
  EXPECT_EQ(second.m_editOffsetY->text(), "");
}

}  // namespace
