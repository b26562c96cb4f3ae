// Copy line puts a copy of the line at the next-line position and keeps the line; line wrap
// moves the line there. Either way the line at the new place is the text in hand.
#include <gtest/gtest.h>

#include <QToolButton>

#include "dialog/control_id.h"
#include "line_panel.h"

namespace {

class CopyAndWrap : public LinePanelTest {
 protected:
  void ClickToolbar(int command) {
    auto* button = FindControl<QToolButton>(m_panel.get(), command);
    ASSERT_NE(button, nullptr);
    button->click();
  }
};

TEST_F(CopyAndWrap, CopyLineKeepsTheLineAndPutsAnIdenticalOneBelowIt) {
  CurrentText.height = 2.5;
  const AcDbObjectId first = NewLine();
  Open();
  Type("A");
  ClickToolbar(ID_COPY_LINE);

  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_EQ(TextOf(first), "A");
  ExpectNear(PositionOf(first), {10, 10, 0});
  EXPECT_EQ(Entities().back(), InHand());
  EXPECT_EQ(TextOf(InHand()), "A");
  EXPECT_EQ(CurrentText.originalText, "A");
  ExpectNear(PositionOf(InHand()), {10, 5.8, 0});
  EXPECT_EQ(m_panel->m_editText->toPlainText(), "A");
}

// The copy of an empty line is the new empty line in hand; the one it was copied from would stay
// behind invisible.
TEST_F(CopyAndWrap, CopyOfAnEmptyLineLeavesNoEmptyTextBehind) {
  CurrentText.height = 2.5;
  const AcDbObjectId first = NewLine();
  Open();
  ClickToolbar(ID_COPY_LINE);

  EXPECT_TRUE(IsErased(first));
  ASSERT_EQ(Entities(), std::vector<AcDbObjectId>{InHand()});
  EXPECT_EQ(TextOf(InHand()), "");
  ExpectNear(PositionOf(InHand()), {10, 5.8, 0});
}

TEST_F(CopyAndWrap, LineWrapLeavesOnlyTheMovedLine) {
  CurrentText.height = 2.5;
  const AcDbObjectId first = NewLine();
  Open();
  Type("A");
  ClickToolbar(ID_LINE_WRAP);

  EXPECT_TRUE(IsErased(first));
  ASSERT_EQ(Entities(), std::vector<AcDbObjectId>{InHand()});
  EXPECT_EQ(TextOf(InHand()), "A");
  ExpectNear(PositionOf(InHand()), {10, 5.8, 0});
}

}  // namespace
