// Keys of the panel: acted on at release, wherever the focus is; Enter never breaks the line or
// ends the panel; Escape in the text line keeps the typed text, elsewhere it cancels; and the
// toolbar follows the selection and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "panel_test.h"
#include "resources/resource_ids.h"
#include "drawing/double_click_launch.h"

namespace {

using PanelKeys = PanelTest;

// Any event addressed to the panel lets it look at its toolbar again.
void Nudge(QWidget* control) {
  // sendEvent() delivers before it returns and does not take ownership, so the event can live on
  // the stack. A User event has no meaning of its own to Qt's widgets, so it changes neither text
  // nor selection.
  QEvent nudge(QEvent::User);
  QApplication::sendEvent(control, &nudge);
}

// Built by hand because QTest::keyRelease() has no way to mark a release as auto-repeated.
void Release(QWidget* widget, int key, bool autoRepeat) {
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(widget, &release);
}

TEST_F(PanelKeys, F12EndsAtOnceOnReleaseAndKeepsWhatIsWritten) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "ab");
  // Only the press is sent here; the two kinds of release follow separately, so each visibility
  // check shows which event ended the panel.
  QTest::keyPress(panel.m_editText, Qt::Key_F12);
  EXPECT_TRUE(panel.isVisible()) << "a press does nothing";
  Release(panel.m_editText, Qt::Key_F12, true);
  EXPECT_TRUE(panel.isVisible()) << "a held key's repeated release is not a release";
  Release(panel.m_editText, Qt::Key_F12, false);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(panel.result(), F12_RESULT);
  EXPECT_EQ(TextOf(id), "ab");
  EXPECT_FALSE(IsErased(id));
}

TEST_F(PanelKeys, F12OnAFreshLineLeavesNoEmptyTextAndEndsTheRun) {
  const AcDbObjectId id = NewLine();
  // Set to a nonzero value so that the reset to 0 at the end can be seen.
  DoubleClickLaunch = 1;
  CZendryDlg& panel = Open();
  QTest::keyClick(panel.m_editText, Qt::Key_F12);
  EXPECT_EQ(panel.result(), F12_RESULT);
  EXPECT_TRUE(IsErased(id));
  EXPECT_EQ(DoubleClickLaunch, 0);
}

TEST_F(PanelKeys, F12ActsWithTheFocusInAnyControl) {
  NewLine();
  CZendryDlg& panel = Open();
  panel.m_comboHeight->setFocus();
  // Sent to whichever widget the application says has the focus, not to one assumed to hold it
  // after setFocus() on the combo box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
  EXPECT_EQ(panel.result(), F12_RESULT);
}

TEST_F(PanelKeys, EnterNeitherBreaksTheLineNorEndsThePanel) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "ab");
  // Qt has separate codes for the main Return key and the keypad's Enter, so both are pressed. The
  // text is checked before any release, as a line break would normally be inserted on the press.
  QTest::keyPress(panel.m_editText, Qt::Key_Return);
  QTest::keyPress(panel.m_editText, Qt::Key_Enter);
  EXPECT_EQ(panel.m_editText->toPlainText(), "ab");
  EXPECT_EQ(TextOf(id), "ab");
  QTest::keyRelease(panel.m_editText, Qt::Key_Return);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(TextOf(id), "ab");
  // QLineEdit passes Return on to its dialog, and a plain QDialog would answer by clicking its
  // default button. The panel has to stay open from the boxes as well as from the text line.
  for (QWidget* box : {static_cast<QWidget*>(panel.m_editOffsetX), static_cast<QWidget*>(panel.m_comboHeight->lineEdit()),
                       static_cast<QWidget*>(panel.m_editRoman)}) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(panel.isVisible());
  }
}

TEST_F(PanelKeys, EscapeInTheTextLineKeepsTheTypedTextElsewhereItCancels) {
  const AcDbObjectId kept = Existing(new AcDbText({0, 0, 0}, "old"));
  CZendryDlg& first = Open();
  QTest::keyClicks(first.m_editText, "new");
  QTest::keyClick(first.m_editText, Qt::Key_Escape);
  EXPECT_FALSE(first.isVisible());
  // The result is IDCANCEL although the typed text is kept, so a caller cannot take this code to
  // mean that the old text came back.
  EXPECT_EQ(first.result(), CAdUiBaseDialog::IDCANCEL);
  EXPECT_EQ(TextOf(kept), "new");

  const AcDbObjectId restored = Existing(new AcDbText({0, 20, 0}, "old"));
  CZendryDlg& second = Open();
  QTest::keyClicks(second.m_editText, "new");
  // The text is typed first and the focus moved afterwards: the same "new" is already in the
  // drawing, and only the place where Escape is pressed decides that "old" returns.
  second.m_comboStyle->lineEdit()->setFocus();
  QTest::keyClick(second.m_comboStyle->lineEdit(), Qt::Key_Escape);
  EXPECT_FALSE(second.isVisible());
  EXPECT_EQ(TextOf(restored), "old");
}

TEST_F(PanelKeys, SelectionEnablesTheTextToolsAndClipboardTextThePaste) {
  Existing(new AcDbText({0, 0, 0}, "word"));
  CZendryDlg& panel = Open();
  // The panel opens with the whole text selected; End drops that selection, so the four tools
  // start disabled. Shift+Left then selects just the "d" of "word", which is enough to enable
  // them.
  QTest::keyClick(panel.m_editText, Qt::Key_End);
  for (const int id : {ID_CUT, ID_COPY, ID_TOGGLE_CASE, ID_SWITCH_LAYOUT}) EXPECT_FALSE(Toolbar().IsButtonEnabled(id)) << id;
  QTest::keyClick(panel.m_editText, Qt::Key_Left, Qt::ShiftModifier);
  for (const int id : {ID_CUT, ID_COPY, ID_TOGGLE_CASE, ID_SWITCH_LAYOUT}) EXPECT_TRUE(Toolbar().IsButtonEnabled(id)) << id;

  QGuiApplication::clipboard()->clear();
  // Changing the clipboard sends the panel nothing the test can count on, so an event is sent to
  // make it look at the toolbar before each check.
  Nudge(panel.m_editText);
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_PASTE));
  QGuiApplication::clipboard()->setText("clip");
  Nudge(panel.m_editText);
  EXPECT_TRUE(Toolbar().IsButtonEnabled(ID_PASTE));
}

}  // namespace
