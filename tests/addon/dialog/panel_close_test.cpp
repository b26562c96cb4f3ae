// How the panel ends: Cancel gives the object its old text back, the close box keeps the new
// one, and an object left with an empty text is erased unless it is a dimension.
#include <gtest/gtest.h>

#include "panel_test.h"
#include "drawing/double_click_launch.h"
#include "workbench/db/Access.h"

namespace {

using PanelClose = PanelTest;

// The two ways a user can leave the panel. WhatTheObjectKeeps expects IDCANCEL from both, so the
// result code cannot tell them apart; only the text left in the object can.
enum class End { Cancel, CloseBox };

void EndPanel(CZendryDlg& panel, End how) {
  if (how == End::Cancel) {
    // Called through the base class, where reject() is public; the call is virtual, so an override
    // in the panel still runs.
    static_cast<QDialog&>(panel).reject();
  } else {
    panel.close();
  }
}

TEST_F(PanelClose, WhatTheObjectKeeps) {
  struct Case {
    const char* original;  // null: a new line
    const char* typed;     // replaces the whole text; "" empties it
    End end;
    const char* kept;      // null: erased
  };
  // The same typing is paired with both endings: "old" emptied comes back as "old" on Cancel but
  // is erased by the close box. A new line has no old text to return to, so Cancel erases it even
  // after "Plan" was typed.
  const Case cases[] = {
      {nullptr, "Plan", End::Cancel, nullptr},      {nullptr, "Plan", End::CloseBox, "Plan"},
      {nullptr, "", End::Cancel, nullptr},          {"old", "new", End::Cancel, "old"},
      {"old", "new", End::CloseBox, "new"},         {"old", "", End::Cancel, "old"},
      {"old", "", End::CloseBox, nullptr},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = c.original != nullptr ? Existing(new AcDbText({0, 0, 0}, c.original)) : NewLine();
    CZendryDlg& panel = Open();
    // An existing text opens fully selected, so typing replaces it and a single Delete empties it.
    // A new line is empty already and needs no key.
    if (*c.typed != 0) {
      QTest::keyClicks(panel.m_editText, c.typed);
    } else if (c.original != nullptr) {
      QTest::keyClick(panel.m_editText, Qt::Key_Delete);
    }
    EndPanel(panel, c.end);
    EXPECT_EQ(panel.result(), CAdUiBaseDialog::IDCANCEL);
    const std::string label = std::string(c.original ? c.original : "(new)") + " " + c.typed;
    // An assertion, because reading the text back below makes sense only if the object is still
    // there.
    ASSERT_EQ(IsErased(id), c.kept == nullptr) << label;
    if (c.kept != nullptr) {
      EXPECT_EQ(TextOf(id), c.kept) << label;
    }
  }
}

TEST_F(PanelClose, AnEmptiedDimensionTextIsRestoredAndNeverErased) {
  auto* dimension = new AcDbRotatedDimension();
  wb::db::Access::override(*dimension) = "<> typ";
  const AcDbObjectId id = Append(dimension);
  NameOf(id, CurrentText.containerName);
  // The name is an array of two elements, copied one by one; container and entity are the same
  // dimension here.
  CurrentText.entityName[0] = CurrentText.containerName[0];
  CurrentText.entityName[1] = CurrentText.containerName[1];
  CurrentText.nested = true;
  CurrentText.inDimension = true;
  CurrentText.className = "AcDbRotatedDimension";
  CurrentText.text = CurrentText.originalText = "<> typ";
  CZendryDlg& panel = Open();
  QTest::keyClick(panel.m_editText, Qt::Key_Delete);
  // Proves that the empty text really reached the dimension, so the "<> typ" found after Cancel
  // was written back and not merely left alone.
  EXPECT_EQ(Peek<AcDbDimension>(id, [](const AcDbDimension& d) { return d.dimensionText(); }), "");
  EndPanel(panel, End::Cancel);
  EXPECT_FALSE(IsErased(id));
  EXPECT_EQ(Peek<AcDbDimension>(id, [](const AcDbDimension& d) { return d.dimensionText(); }), "<> typ");
  EXPECT_FALSE(CurrentText.nested);
  EXPECT_FALSE(CurrentText.inDimension);
}

TEST_F(PanelClose, CancelClearsTheRunsFlags) {
  NewLine();
  CurrentText.nested = true;
  DoubleClickLaunch = 1;
  EndPanel(Open(), End::Cancel);
  EXPECT_FALSE(CurrentText.nested);
  EXPECT_EQ(DoubleClickLaunch, 0);
}

}  // namespace
