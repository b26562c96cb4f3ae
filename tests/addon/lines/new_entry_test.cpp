// New entry (F5) and edit another object (F4): the panel hides while the user picks in the
// drawing, the line left behind is erased when it is empty, and the panel comes back on the new
// text in hand with an empty undo history; a cancelled pick ends the panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "line_panel.h"
#include "drawing/double_click_launch.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using NewEntry = LinePanelTest;
using EditAnother = LinePanelTest;

TEST_F(NewEntry, StartsALineAtThePickedPointWithARubberBandFromTheLastOne) {
  // The origin moves the UCS; ortho mode shows which base point the prompt was given.
  m_host.variables().put("UCSORG", AcGePoint3d(5, 5, 0));
  SetVariable("ORTHOMODE", 1);
  const AcDbObjectId first = NewLine({10, 10, 0});
  CZendryDlg& panel = Open();
  Type("A");
  m_input.Type("30,12");
  Press(Qt::Key_F5);

  EXPECT_EQ(m_input.Prompts().back(), "\nВыберите точку вставки: ");
  EXPECT_EQ(TextOf(first), "A");
  ASSERT_NE(InHand(), first);
  ExpectNear(PositionOf(InHand()), {35, 15, 0});
  EXPECT_EQ(TextOf(InHand()), "");
  EXPECT_TRUE(panel.isVisible());
  EXPECT_FALSE(panel.editorCommandActive());
  EXPECT_EQ(panel.m_editText->toPlainText(), "");
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_UNDO));
  EXPECT_EQ(panel.m_editOffsetX->toolTip(), QString::fromUtf8("Смещение по Х"));
}

TEST_F(NewEntry, AnEmptyLineLeftBehindIsErased) {
  const AcDbObjectId first = NewLine();
  Open();
  m_input.Type("30,30");
  Press(Qt::Key_F5);
  EXPECT_TRUE(IsErased(first));
  EXPECT_EQ(Entities(), std::vector<AcDbObjectId>{InHand()});
}

TEST_F(NewEntry, UndoStartsAfreshAtTheNewLine) {
  NewLine();
  CZendryDlg& panel = Open();
  Type("AB");
  m_input.Type("30,30");
  Press(Qt::Key_F5);
  Type("C");
  panel.Route(Notify::Command, ID_UNDO);
  EXPECT_EQ(panel.m_editText->toPlainText(), "");
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_UNDO));
}

TEST_F(NewEntry, EscapeAtThePointPromptEndsThePanel) {
  const AcDbObjectId first = NewLine();
  CZendryDlg& panel = Open();
  m_input.Escape();
  Press(Qt::Key_F5);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(panel.result(), CAdUiBaseDialog::IDCANCEL);
  EXPECT_TRUE(IsErased(first));
  EXPECT_TRUE(Entities().empty());
}

TEST_F(EditAnother, ThePickedTextBecomesTheTextInHandAfterMisses) {
  const AcDbObjectId other = AddText("other", {50, 50, 0});
  const AcDbObjectId first = NewLine();
  CZendryDlg& panel = Open();
  DoubleClickLaunch = 1;
  m_input.Type("500,500");  // nothing there: asked again
  m_input.Type("51,51");
  Press(Qt::Key_F4);

  EXPECT_EQ(std::count(m_input.Prompts().begin(), m_input.Prompts().end(), "\nВыберите примитив"), 2);
  EXPECT_TRUE(IsErased(first));
  EXPECT_EQ(InHand(), other);
  EXPECT_EQ(DoubleClickLaunch, 0);
  EXPECT_EQ(panel.m_editText->toPlainText(), "other");
  EXPECT_TRUE(panel.m_editText->textCursor().hasSelection());
  EXPECT_TRUE(panel.isVisible());
  EXPECT_FALSE(panel.editorCommandActive());
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_UNDO));
  EXPECT_EQ(panel.m_editOffsetX->toolTip(), QString::fromUtf8("Смещение по Х"));

  Type("x");
  EXPECT_EQ(TextOf(other), "x");
}

TEST_F(EditAnother, EscapeAtThePickEndsThePanelAndKeepsAWrittenLine) {
  const AcDbObjectId first = NewLine();
  CZendryDlg& panel = Open();
  Type("A");
  m_input.Escape();
  Press(Qt::Key_F4);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(panel.result(), CAdUiBaseDialog::IDCANCEL);
  EXPECT_FALSE(IsErased(first));
  EXPECT_EQ(TextOf(first), "A");
}

}  // namespace
