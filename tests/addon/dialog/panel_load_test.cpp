// Filling the panel from the text in hand, with the drawing's defaults where the record holds
// none.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "panel_test.h"
#include "resources/resource_ids.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using PanelLoad = PanelTest;

// For an editable combo box currentText() is what stands in its edit line, so a value that is not
// in the list is compared too.
std::string BoxText(const QComboBox* combo) { return combo->currentText().toStdString(); }

TEST_F(PanelLoad, HeightShowsTheRecordOrTextSizeWithADecimalPoint) {
  struct Case {
    double height;
    double textSize;
    const char* shown;
  };
  // A height of 0 in the record means none, and TEXTSIZE is shown instead; 3.5 wins over a
  // TEXTSIZE of 2.5. Whole heights keep one decimal, "3.0" and "7.0", unlike the slant, which
  // shows "15".
  for (const Case c : {Case{3.5, 2.5, "3.5"}, Case{0.0, 3.0, "3.0"}, Case{0.0, 2.5, "2.5"}, Case{7.0, 2.5, "7.0"}}) {
    SetVariable("TEXTSIZE", c.textSize);
    CurrentText.height = c.height;
    NewLine();
    CZendryDlg& panel = Open();
    EXPECT_EQ(BoxText(panel.m_comboHeight), c.shown) << c.height << " " << c.textSize;
  }
}

// A Russian desktop's locale, built for the test where the system has none installed.
bool UseRussianLocale() {
  // setlocale() returns null and changes nothing when the locale is not installed; only then is
  // one built.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr) return true;
  const std::string dir = testing::TempDir() + "zendry-locales";
  std::filesystem::create_directories(dir);
  const std::string build = "localedef -i ru_RU -f UTF-8 " + dir + "/ru_RU.UTF-8 >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) return false;
  // glibc looks for locales in LOCPATH, so it must be set before the second attempt. It stays set
  // for the rest of the test process.
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
}

// The boxes show the value read with the decimals it needs, never the drawing's display
// precision, and Enter spaces the next line by that value.
TEST_F(PanelLoad, BoxesShowTheValueReadNotItsDisplayRounding) {
  // With no decimals displayed, 2.5 and 0.85 would lose their fractions, and a box filled that way
  // would pass the rounded value on to the next line.
  SetVariable("LUPREC", 0);
  CurrentText.height = 2.5;
  CurrentText.widthFactor = 0.85;
  NewLine();
  CZendryDlg& panel = Open();
  EXPECT_EQ(BoxText(panel.m_comboHeight), "2.5");
  EXPECT_EQ(BoxText(panel.m_comboWidth), "0.85");
  QTest::keyClicks(panel.m_editText, "A");
  panel.Route(Notify::Command, ID_NEXT_LINE);
  EXPECT_EQ(CurrentText.height, 2.5);
  // The spacing for 2.5; a height rounded to a whole number would give another one.
  EXPECT_DOUBLE_EQ(NextLineOffset.y, -4.2);
  EXPECT_EQ(Peek<AcDbText>(InHand(), [](const AcDbText& t) { return t.height(); }), 2.5);
}

TEST_F(PanelLoad, NumbersAreInTheCLocaleOnARussianDesktop) {
  // Copied into a string, because the buffer setlocale() returns may be overwritten by the next
  // call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!UseRussianLocale()) GTEST_SKIP() << "no ru_RU.UTF-8 locale and none could be built with localedef";
  CurrentText.height = 2.5;
  CurrentText.oblique = 7.5 * 0.017453292519943295;
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  const std::pair<std::string, std::string> shown(BoxText(panel.m_comboHeight), BoxText(panel.m_comboOblique));
  panel.m_comboHeight->lineEdit()->selectAll();
  // A Russian locale uses a decimal comma: a conversion that followed it would stop at the point
  // and read 3, and would show the height as "2,5".
  panel.m_comboHeight->lineEdit()->insert("3.5");
  const double written = Peek<AcDbText>(id, [](const AcDbText& t) { return t.height(); });
  // Both directions, shown and written, are collected first and the locale is put back before the
  // checks, so it does not carry over into later tests.
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(shown, std::pair(std::string("2.5"), std::string("7.5")));
  EXPECT_EQ(written, 3.5);
}

TEST_F(PanelLoad, ZeroSlantAndWidthComeFromTheStyleAndStayInTheRecord) {
  const double fifteen = 15 * 0.017453292519943295;
  AddStyle("Slanted", "txt.shx", fifteen, 0.8);
  CurrentText.styleName = "Slanted";
  // Zero stands for "not set" in both fields, which is why the style's 15 degrees and 0.8 are
  // taken.
  CurrentText.oblique = 0.0;
  CurrentText.widthFactor = 0.0;
  NewLine();
  CZendryDlg& panel = Open();
  EXPECT_EQ(BoxText(panel.m_comboOblique), "15");
  EXPECT_EQ(BoxText(panel.m_comboWidth), "0.8");
  // The values go into the record too, not only into the boxes, so later writes use what the user
  // sees.
  EXPECT_DOUBLE_EQ(CurrentText.oblique, fifteen);
  EXPECT_DOUBLE_EQ(CurrentText.widthFactor, 0.8);

  // A record with values of its own keeps them.
  CurrentText.oblique = 5 * 0.017453292519943295;
  CurrentText.widthFactor = 0.6;
  // Opened again on the same record: 5 degrees and 0.6 are not zero, so the style's values no
  // longer step in.
  CZendryDlg& again = Open();
  EXPECT_EQ(BoxText(again.m_comboOblique), "5");
  EXPECT_EQ(BoxText(again.m_comboWidth), "0.6");
}

TEST_F(PanelLoad, RotationShowsTheNearestWholeDegree) {
  struct Case {
    double degrees;
    const char* shown;
  };
  // 14.6 rounds up to 15, where cutting would give 14, and 0.4 rounds to 0. A negative angle from
  // the record is shown as it is, -90 and not 270.
  for (const Case c : {Case{15, "15"}, Case{14.6, "15"}, Case{-90, "-90"}, Case{0.4, "0"}}) {
    CurrentText.rotation = c.degrees * 0.017453292519943295;
    NewLine();
    EXPECT_EQ(BoxText(Open().m_comboRotation), c.shown) << c.degrees;
  }
}

TEST_F(PanelLoad, JustificationButtonsFollowTheMode) {
  struct Case {
    int mode;
    bool left, centre, right;
  };
  // Modes 3 to 5 are none of left, centre and right, so no button may be pressed for them; a
  // leftover from the previous pass of the loop would show here.
  for (const Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                       Case{3, false, false, false}, Case{4, false, false, false}, Case{5, false, false, false}}) {
    CurrentText.horizontalMode = c.mode;
    Open();
    EXPECT_EQ(Toolbar().IsButtonChecked(ID_JUSTIFY_LEFT), c.left) << c.mode;
    EXPECT_EQ(Toolbar().IsButtonChecked(ID_JUSTIFY_CENTER), c.centre) << c.mode;
    EXPECT_EQ(Toolbar().IsButtonChecked(ID_JUSTIFY_RIGHT), c.right) << c.mode;
  }
}

TEST_F(PanelLoad, TheWholeTextIsSelectedHistoryOffAndTheKindShown) {
  Existing(new AcDbText({0, 0, 0}, "Plan"));
  CZendryDlg& panel = Open();
  EXPECT_EQ(panel.m_editText->toPlainText(), "Plan");
  const QTextCursor caret = panel.m_editText->textCursor();
  EXPECT_EQ(caret.selectionStart(), 0);
  // Start 0 and end 4 cover all of "Plan", which is what lets the first key replace it.
  EXPECT_EQ(caret.selectionEnd(), 4);
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_UNDO));
  EXPECT_FALSE(Toolbar().IsButtonEnabled(ID_REDO));
  EXPECT_EQ(panel.m_lblKind->text(), "Text");
  EXPECT_EQ(BoxText(panel.m_comboStyle), "Standard");
  QTest::keyClick(panel.m_editText, 'X');
  EXPECT_EQ(panel.m_editText->toPlainText(), "X") << "typing replaces the selected text";
}

TEST_F(PanelLoad, OffsetsShowOneDecimalCutNotRounded) {
  // The cut goes towards zero: 4.279 gives 4.2 where rounding gives 4.3, and -5.96 gives -5.9
  // where both rounding and flooring give -6.0.
  NextLineOffset.x = 4.279;
  NextLineOffset.y = -5.96;
  NewLine();
  CZendryDlg& panel = Open();
  EXPECT_EQ(panel.m_editOffsetX->text(), "4.2");
  EXPECT_EQ(panel.m_editOffsetY->text(), "-5.9");
}

TEST_F(PanelLoad, AStyleThatNoLongerExistsFallsBackToTheCurrentTextStyle) {
  AddStyle("Romans", "romans.shx");
  SetVariable("TEXTSTYLE", std::string("Romans"));
  NewLine();
  // Set after NewLine(), so the object is made with a valid style and it is the panel that meets
  // the unknown name on opening.
  CurrentText.styleName = "Gone";
  CZendryDlg& panel = Open();
  // The record itself is corrected, not just the box, so the next write does not ask for the
  // missing style again.
  EXPECT_EQ(CurrentText.styleName, "Romans");
  EXPECT_EQ(BoxText(panel.m_comboStyle), "Romans");
}

}  // namespace
