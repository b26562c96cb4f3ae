// The editor pick bracket: the panel hides while the user picks in the drawing and comes back
// over the refreshed drawing; a cancelled pick can end the panel without the Cancel steps.
#include <gtest/gtest.h>

#include "dialog/editor_pick_bracket.h"
#include "host/acedads.h"
#include "panel_test.h"
#include "workbench/editor/Display.h"

namespace {

using PickBracket = PanelTest;

TEST_F(PickBracket, HidesForThePickAndComesBackOverTheRefreshedDrawing) {
  NewLine();
  CZendryDlg& panel = Open();
  m_input.Type("7,8");
  ads_point picked = {0, 0, 0};
  CEditorPickBracket bracket(panel);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_TRUE(panel.editorCommandActive());
  ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", picked), RTNORM);
  EXPECT_EQ(asPnt3d(picked), AcGePoint3d(7, 8, 0));
  bracket.Complete();
  EXPECT_FALSE(panel.editorCommandActive());
  const int updates = m_host.display().updateCount();
  bracket.Reveal();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_GT(m_host.display().updateCount(), updates);
}

TEST_F(PickBracket, ACancelledPickEndsThePanelWithoutTheCancelSteps) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "kept");
  CurrentText.originalText = "";
  m_input.Escape();
  ads_point picked = {0, 0, 0};
  CEditorPickBracket bracket(panel);
  ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", picked), RTCAN);
  bracket.EndPanel();
  EXPECT_EQ(panel.result(), CAdUiBaseDialog::IDCANCEL);
  EXPECT_FALSE(panel.editorCommandActive());
  EXPECT_FALSE(IsErased(id));
  EXPECT_EQ(TextOf(id), "kept");
}

}  // namespace
