// The panel's window: template 8003 realised in dialog units, the toolbar with its groups, the
// layout on resize, the size limits, and where it opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeGrip>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "dialog/control_id.h"
#include "dialog/dialog_units.h"
#include "dialog/saved_dialog_rect.h"
#include "panel_test.h"
#include "resources/dialog_template.h"
#include "resources/resource_ids.h"

namespace {

using PanelWindow = PanelTest;

// Controls the layout on resize moves elsewhere.
bool PlacedByLayout(int id) { return id == IDC_TEXT_LINE || id == IDC_CAPS || id == IDC_NUM || id == IDC_LAYOUT; }

// Expected pixels are worked out from the panel's own font, so the test holds whatever font the
// machine supplies.
TEST_F(PanelWindow, TemplateControlsStandWhereTheirDialogUnitsSay) {
  NewLine();
  CZendryDlg& panel = Open();
  EXPECT_EQ(panel.windowTitle(), QString::fromUtf8("Зендри V2.86  (QPX soft)"));
  const DialogBaseUnits base = BaseUnitsOf(panel.font());
  const DialogTemplate& panelTemplate = *FindDialogTemplate(IDD_ZENDRY);
  // The size is written out as 298 by 65 units instead of being read from the template, so a
  // change to the template shows up here.
  EXPECT_EQ(panel.m_createWidth, DialogUnitsToPixelsX(298, base));
  EXPECT_EQ(panel.m_createHeight, DialogUnitsToPixelsY(65, base));
  for (const ControlTemplate& control : panelTemplate.controls) {
    // Every control of the template must exist, including those the layout moves; only the place
    // check is skipped for them. Position and width are compared, height is not.
    QWidget* widget = FindControl<QWidget>(&panel, control.id);
    ASSERT_NE(widget, nullptr) << control.id;
    if (PlacedByLayout(control.id)) continue;
    const QRect expected = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, base);
    EXPECT_EQ(widget->pos(), expected.topLeft()) << control.id;
    EXPECT_EQ(widget->width(), expected.width()) << control.id;
  }
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(FindControl<QWidget>(&panel, IDC_TEXT_LINE)), nullptr);
  EXPECT_TRUE(FindControl<QComboBox>(&panel, IDC_STYLE)->isEditable());
  EXPECT_EQ(FindControl<QPushButton>(&panel, IDC_ROMAN_INSERT)->text(), ">>");
  EXPECT_FALSE(FindControl<QPushButton>(&panel, IDC_ROMAN_INSERT)->isEnabled());
  EXPECT_FALSE(FindControl<QPushButton>(&panel, IDC_OFFSET_PICK)->icon().isNull());
  EXPECT_FALSE(FindControl<QPushButton>(&panel, IDC_OFFSET_REVERSE)->icon().isNull());
}

TEST_F(PanelWindow, ToolbarButtonsInTheirGroupsWithArrowsOnTwo) {
  NewLine();
  Open();
  std::vector<int> order;
  // A separator becomes 0; for the others the action's data holds the command id, so the list
  // shows order and grouping at once.
  for (QAction* action : Toolbar().actions()) order.push_back(action->isSeparator() ? 0 : action->data().toInt());
  const std::vector<int> expected = {8010, 8009, 8013, 0, 8031, 8032, 8034, 0, 8072, 8076, 0,    8068, 32850,
                                     0,    8017, 32851, 0, 8088, 8024, 0,    8066, 8029, 0,    8027};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(ControlIdOf(&Toolbar()), IDW_TOOLBAR);
  EXPECT_EQ(Toolbar().iconSize(), QSize(14, 14));
  for (const int id : {8010, 8009, 8013, 8031, 8032, 8034, 8072, 8076, 8068, 32850, 8017, 32851, 8088, 8024, 8066,
                       8029, 8027}) {
    // The buttons are found by command id within the toolbar, so each must carry its id as a
    // control id too.
    auto* button = FindControl<QToolButton>(&Toolbar(), id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_FALSE(button->icon().isNull()) << id;
    // Compared both ways: a missing arrow on these two fails, and so does an arrow on another
    // button.
    const bool arrow = id == ID_EDIT_ANOTHER || id == ID_ALL_SYMBOLS;
    EXPECT_EQ(button->popupMode() == QToolButton::MenuButtonPopup, arrow) << id;
  }
}

TEST_F(PanelWindow, WiderKeepsTheLineAndIndicatorsToTheRightEdgeButNeverNarrowerOrTaller) {
  NewLine();
  CZendryDlg& panel = Open();
  EXPECT_EQ(panel.minimumSize(), QSize(panel.m_createWidth, panel.m_createHeight));
  EXPECT_EQ(panel.maximumHeight(), panel.m_createHeight);
  panel.resize(panel.m_createWidth + 200, panel.m_createHeight);
  QApplication::processEvents();
  // Read back after the resize, so the places below are measured from the size the panel really
  // took.
  const int cx = panel.width();
  const int cy = panel.height();
  EXPECT_EQ(panel.m_editText->geometry(), QRect(10, 50, cx - 20, 30));
  // The indicators are 35 wide with a gap of 1: caps ends at cx - 82 and num starts at cx - 81.
  // The last ends at cx - 10, level with the right end of the line, which is 10 + (cx - 20).
  EXPECT_EQ(panel.m_lblCaps->geometry(), QRect(cx - 117, cy - 22, 35, 14));
  EXPECT_EQ(panel.m_lblNum->geometry(), QRect(cx - 81, cy - 22, 35, 14));
  EXPECT_EQ(panel.m_lblLayout->geometry(), QRect(cx - 45, cy - 22, 35, 14));
  const QSizeGrip* grip = panel.findChild<QSizeGrip*>();
  ASSERT_NE(grip, nullptr);
  // QRect counts its bottom right corner as the last pixel inside, hence the minus one.
  EXPECT_EQ(grip->geometry().bottomRight(), QPoint(cx - 1, cy - 1));
  // One call tries both limits: 50 too narrow is held at the minimum width, 40 too tall at the
  // maximum height.
  panel.resize(panel.m_createWidth - 50, panel.m_createHeight + 40);
  QApplication::processEvents();
  EXPECT_EQ(panel.size(), QSize(panel.m_createWidth, panel.m_createHeight));
}

TEST_F(PanelWindow, OpensWhereItWasLastCancelledButF12DoesNotRecordIt) {
  // The saved place is a global that outlives the panel, so it is cleared before the test and
  // again at its end, to keep other tests from opening here.
  SavedDialogRect = SavedRect{};
  NewLine();
  CZendryDlg& first = Open();
  first.move(120, 80);
  first.resize(first.m_createWidth + 60, first.m_createHeight);
  QApplication::processEvents();
  const QRect cancelledAt = first.frameGeometry();
  // reject is public and virtual in QDialog, so the call through the base reaches the panel's own
  // handling.
  static_cast<QDialog&>(first).reject();
  EXPECT_EQ(SavedDialogRect.left, cancelledAt.left());
  EXPECT_EQ(SavedDialogRect.top, cancelledAt.top());
  // Right minus left equals the full width, so the saved right edge lies one past QRect::right().
  EXPECT_EQ(SavedDialogRect.right - SavedDialogRect.left, cancelledAt.width());

  NewLine();
  CZendryDlg& second = Open();
  EXPECT_EQ(second.frameGeometry(), cancelledAt);
  // Moved away from the saved place first; otherwise a wrongly recorded position would look the
  // same as the old one.
  second.move(300, 300);
  QApplication::processEvents();
  QTest::keyClick(second.m_editText, Qt::Key_F12);
  EXPECT_EQ(second.result(), F12_RESULT);
  EXPECT_EQ(SavedDialogRect.left, cancelledAt.left());
  SavedDialogRect = SavedRect{};
}

}  // namespace
