// The live panel: every keystroke and every property set is in the drawing at once, undo and
// redo walk the history into the drawing, and the style box and the text line's face follow the
// styles of the drawing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <cmath>

#include "dialog/current_style_font.h"
#include "panel_test.h"
#include "resources/resource_ids.h"
#include "workbench/db/Access.h"
#include "workbench/editor/Display.h"

namespace {

using PanelLive = PanelTest;

TEST_F(PanelLive, EveryKeystrokeIsInTheDrawingAndInTheHistory) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_UNDO));
  const int flushes = m_host.display().flushCount();
  QTest::keyClick(panel.m_editText, 'a');
  EXPECT_EQ(TextOf(id), "a");
  QTest::keyClicks(panel.m_editText, "bc");
  EXPECT_EQ(TextOf(id), "abc");
  EXPECT_GE(m_host.display().flushCount(), flushes + 3);
  EXPECT_EQ(panel.m_pHistory->SnapshotCount(), 3u);
  EXPECT_TRUE(Toolbar().IsButtonEnabled(ID_UNDO));
  EXPECT_EQ(CurrentText.text, "abc");
}

TEST_F(PanelLive, UndoAndRedoWriteEachStepIntoTheDrawingAndRecordNothing) {
  const AcDbObjectId id = Existing(new AcDbText({0, 0, 0}, "x"));
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "abc");  // replaces the selected "x"
  ASSERT_EQ(TextOf(id), "abc");
  struct Step {
    int command;
    const char* shown;
    bool undo;
    bool redo;
  };
  for (const Step step : {Step{ID_UNDO, "ab", true, true}, Step{ID_UNDO, "a", true, true}, Step{ID_UNDO, "x", false, true},
                          Step{ID_REDO, "a", true, true}, Step{ID_REDO, "ab", true, true},
                          Step{ID_REDO, "abc", true, false}}) {
    panel.Route(Notify::Command, step.command);
    EXPECT_EQ(panel.m_editText->toPlainText().toStdString(), step.shown);
    EXPECT_EQ(TextOf(id), step.shown);
    EXPECT_EQ(Toolbar().IsButtonEnabled(ID_UNDO), step.undo) << step.shown;
    EXPECT_EQ(Toolbar().IsButtonEnabled(ID_REDO), step.redo) << step.shown;
  }
  EXPECT_EQ(panel.m_pHistory->SnapshotCount(), 3u);
}

TEST_F(PanelLive, TypedTextTheCodePageCannotHoldEntersAsTheHostsEscape) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, QString::fromUtf8("aßb"));
  EXPECT_EQ(panel.m_editText->toPlainText(), "a\\U+00DFb");
  EXPECT_EQ(TextOf(id), "a\\U+00DFb");
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(wb::db::Access::text(*AcDbText::cast(object)), "aßb") << "the drawing holds the character itself";
  object->close();
  QTest::keyClick(panel.m_editText, 'c');
  EXPECT_EQ(panel.m_editText->toPlainText(), "a\\U+00DFbc") << "the caret stays after the escape";
}

TEST_F(PanelLive, PropertyBoxesSetTheirPropertyAtOnce) {
  const AcDbObjectId id = Existing(new AcDbText({5, 5, 0}, "Plan", AcDbObjectId::kNull, 2.5, 0.0));
  CZendryDlg& panel = Open();
  panel.m_comboOblique->lineEdit()->clear();
  QTest::keyClicks(panel.m_comboOblique->lineEdit(), "15");
  EXPECT_DOUBLE_EQ(CurrentText.oblique, 0.2617993877991494);
  EXPECT_DOUBLE_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.oblique(); }), 0.2617993877991494);

  panel.m_comboHeight->lineEdit()->clear();
  QTest::keyClicks(panel.m_comboHeight->lineEdit(), "4.5mm");
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.height(); }), 4.5);

  // Chosen from the list: the item's value, and the focus back in the text line.
  panel.m_comboRotation->setFocus();
  const int before = panel.m_comboRotation->currentIndex();
  QTest::keyClick(panel.m_comboRotation->lineEdit(), Qt::Key_Down);
  ASSERT_NE(panel.m_comboRotation->currentIndex(), before);
  const double chosen = panel.m_comboRotation->currentText().toDouble() * 0.017453292519943295;
  EXPECT_DOUBLE_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.rotation(); }), chosen);
  EXPECT_TRUE(panel.m_editText->hasFocus());
}

TEST_F(PanelLive, CentreButtonCentresTheTextOnItsFormerStartPoint) {
  const AcDbObjectId id = Existing(new AcDbText({5, 5, 0}, "Plan"));
  CZendryDlg& panel = Open();
  EXPECT_TRUE(Toolbar().IsButtonChecked(ID_JUSTIFY_LEFT));
  panel.Route(Notify::Command, ID_JUSTIFY_CENTER);
  EXPECT_FALSE(Toolbar().IsButtonChecked(ID_JUSTIFY_LEFT));
  EXPECT_TRUE(Toolbar().IsButtonChecked(ID_JUSTIFY_CENTER));
  EXPECT_FALSE(Toolbar().IsButtonChecked(ID_JUSTIFY_RIGHT));
  const auto placed =
      Peek<AcDbText>(id, [](const AcDbText& t) { return std::pair(int(t.horizontalMode()), t.alignmentPoint()); });
  EXPECT_EQ(placed, std::pair(1, AcGePoint3d(5, 5, 0)));
  EXPECT_EQ(CurrentText.position, AcGePoint3d(5, 5, 0));
}

TEST_F(PanelLive, StyleListIsTheDrawingsSortedAndAChosenStyleApplies) {
  AddStyle("romans", "romans.shx");
  const AcDbObjectId arial = AddStyle("Arial", "arial.ttf", 0.0, 1.0, "Arial", 204);
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QStringList names;
  for (int i = 0; i < panel.m_comboStyle->count(); ++i) names << panel.m_comboStyle->itemText(i);
  EXPECT_EQ(names, QStringList({"Arial", "romans", "Standard"}));

  panel.m_comboStyle->setFocus();
  panel.m_comboStyle->setCurrentIndex(names.indexOf("romans"));
  QTest::keyClick(panel.m_comboStyle->lineEdit(), Qt::Key_Up);
  ASSERT_EQ(panel.m_comboStyle->currentText(), "Arial");
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
  EXPECT_EQ(CurrentText.styleName, "Arial");
  EXPECT_EQ(CurrentStyleFace, "Arial");
  EXPECT_EQ(CurrentStyleCharset, 204);
  EXPECT_EQ(panel.m_editText->font().family(), "Arial");
  EXPECT_EQ(panel.m_editText->font().pixelSize(), 12);

  // A typed name takes effect with the next write only.
  panel.m_comboStyle->lineEdit()->selectAll();
  QTest::keyClicks(panel.m_comboStyle->lineEdit(), "romans");
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
  QTest::keyClick(panel.m_editText, 'a');
  EXPECT_NE(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
}

TEST_F(PanelLive, TextLineFontIsBuiltOnceForAFaceAndKeptForAnShxStyle) {
  AddStyle("Arial", "arial.ttf", 0.0, 1.0, "Arial", 204);
  AddStyle("Shx", "txt.shx");
  CurrentText.styleName = "Arial";
  NewLine();
  CZendryDlg& panel = Open();
  const QFont* built = panel.m_pTextFont.get();
  ASSERT_NE(built, nullptr);
  panel.BuildTextFont();
  EXPECT_EQ(panel.m_pTextFont.get(), built) << "same face and charset: no new font";
  CurrentText.styleName = "Shx";
  panel.BuildTextFont();
  EXPECT_EQ(CurrentStyleFace, "");
  EXPECT_EQ(panel.m_editText->font().family(), "Arial");
}

}  // namespace
