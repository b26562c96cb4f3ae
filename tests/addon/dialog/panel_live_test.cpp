// The live panel: every keystroke and every property set is in the drawing at once, undo and
// redo walk the history into the drawing, and the style box and the text line's face follow the
// styles of the drawing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <cmath>
#include <tuple>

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
  // Taken after opening, so that only redraws caused by typing count. Three keys must add at least
  // three flushes; more are allowed.
  const int flushes = m_host.display().flushCount();
  QTest::keyClick(panel.m_editText, 'a');
  EXPECT_EQ(TextOf(id), "a");
  QTest::keyClicks(panel.m_editText, "bc");
  EXPECT_EQ(TextOf(id), "abc");
  EXPECT_GE(m_host.display().flushCount(), flushes + 3);
  // One snapshot for each of the three keystrokes. The text the panel opened with is not counted,
  // yet undo can still return to it, as the next test shows with "x".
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
  // Three keystrokes over "x" give "a", "ab", "abc". Undo walks back through "ab" and "a" to "x",
  // where undo goes off; redo walks forward to "abc", where redo goes off. In between both buttons
  // are on.
  for (const Step step : {Step{ID_UNDO, "ab", true, true}, Step{ID_UNDO, "a", true, true}, Step{ID_UNDO, "x", false, true},
                          Step{ID_REDO, "a", true, true}, Step{ID_REDO, "ab", true, true},
                          Step{ID_REDO, "abc", true, false}}) {
    // Sends the command straight to the panel's dispatcher, with no mouse click on the toolbar.
    panel.Route(Notify::Command, step.command);
    EXPECT_EQ(panel.m_editText->toPlainText().toStdString(), step.shown);
    EXPECT_EQ(TextOf(id), step.shown);
    EXPECT_EQ(Toolbar().IsButtonEnabled(ID_UNDO), step.undo) << step.shown;
    EXPECT_EQ(Toolbar().IsButtonEnabled(ID_REDO), step.redo) << step.shown;
  }
  // Still the three snapshots of the typing. A history step changes the text line too, and if that
  // change were recorded as typing, the steps would lengthen the very history they walk through.
  EXPECT_EQ(panel.m_pHistory->SnapshotCount(), 3u);
}

// After a history step the caret is at the end of the restored text; after a conversion the
// converted characters stay selected.
TEST_F(PanelLive, TypingGoesOnWhereTheUserExpectsAfterUndoRedoAndConversions) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "ab");
  panel.Route(Notify::Command, ID_UNDO);
  // Undo leaves "a". With the caret at its end the next key gives "ax"; a caret put back to the
  // start would give "xa".
  QTest::keyClicks(panel.m_editText, "x");
  EXPECT_EQ(TextOf(id), "ax");
  QTest::keyClicks(panel.m_editText, "c");
  panel.Route(Notify::Command, ID_UNDO);
  panel.Route(Notify::Command, ID_REDO);
  // Read back from the drawing instead of spelled out: "axc" is undone to "ax" and redone to
  // "axc", and "y" must then be appended to whatever redo restored.
  const std::string redone = TextOf(id);
  QTest::keyClicks(panel.m_editText, "y");
  EXPECT_EQ(TextOf(id), redone + "y");

  for (const int command : {ID_TOGGLE_CASE, ID_SWITCH_LAYOUT}) {
    QTextCursor middle = panel.m_editText->textCursor();
    // The first call puts both anchor and position at 1, the second moves only the position to 2,
    // so exactly the second character is selected.
    middle.setPosition(1);
    middle.setPosition(2, QTextCursor::KeepAnchor);
    panel.m_editText->setTextCursor(middle);
    panel.Route(Notify::Command, command);
    const QTextCursor after = panel.m_editText->textCursor();
    // Only the selection is compared, not the converted character. Keeping it lets the user apply
    // a second conversion to the same characters without selecting them again.
    EXPECT_EQ(std::pair(after.selectionStart(), after.selectionEnd()), std::pair(1, 2)) << command;
  }
}

// A paste of several lines, or a Tab, puts no control character into the object: a break is a
// space in a single-line object and a paragraph in an MTEXT, a pasted tab a space.
TEST_F(PanelLive, PastedLineBreaksBecomeSpacesInASingleLineAndParagraphsInAnMText) {
  struct Case {
    const char* kind;
    const char* expected;
  };
  // The "\r\n" pair counts as one break, so it yields one space or one \P, not two. The Tab key
  // pressed after the paste leaves no trace: "five" is followed directly by "!".
  for (const Case c : {Case{"TEXT", "one two three four five!"}, Case{"ATTRIB", "one two three four five!"},
                       Case{"ATTDEF", "one two three four five!"}, Case{"MTEXT", "one\\Ptwo\\Pthree four five!"}}) {
    SCOPED_TRACE(c.kind);
    const std::string kind = c.kind;
    AcDbObjectId id;
    if (kind == "TEXT") {
      id = NewLine();
    } else {
      AcDbEntity* made = nullptr;
      if (kind == "MTEXT") {
        made = new AcDbMText();
      } else {
        // The cast gives both branches of the conditional a common type; pointers to the two
        // sibling classes would not convert to each other.
        auto* single = kind == "ATTRIB" ? static_cast<AcDbText*>(new AcDbAttribute()) : new AcDbAttributeDefinition();
        single->setPosition({10, 10, 0});
        made = single;
      }
      id = Append(made);
      // These kinds do not go through NewLine(), so the object's name is put into the record by
      // hand and ReadPreselectedText() then fills the record from the object, before the panel is
      // opened.
      NameOf(id, CurrentText.entityName);
      ReadPreselectedText();
    }
    CZendryDlg& panel = Open();
    QApplication::clipboard()->setText("one\r\ntwo\nthree four\tfive");
    panel.Route(Notify::Command, ID_PASTE);
    QTest::keyClick(panel.m_editText, Qt::Key_Tab);
    // The keys are sent to the text line itself, so "!" arrives there even if Tab has moved the
    // focus.
    QTest::keyClicks(panel.m_editText, "!");
    std::string written;
    if (kind == "MTEXT") {
      written = Peek<AcDbMText>(id, [](const AcDbMText& m) { return m.contents(); });
    } else if (kind == "ATTDEF") {
      // For an attribute definition the edited text is its tag, so that is where the pasted words
      // are looked for.
      written = Peek<AcDbAttributeDefinition>(id, [](const AcDbAttributeDefinition& d) { return d.tag(); });
    } else {
      written = TextOf(id);
    }
    EXPECT_EQ(written, c.expected);
  }
}

TEST_F(PanelLive, TypedTextTheCodePageCannotHoldEntersAsTheHostsEscape) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, QString::fromUtf8("aßb"));
  // The one typed character ß, U+00DF, becomes seven characters in the text line, and TextOf()
  // gives the same escaped form; the stored text is read separately below.
  EXPECT_EQ(panel.m_editText->toPlainText(), "a\\U+00DFb");
  EXPECT_EQ(TextOf(id), "a\\U+00DFb");
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(wb::db::Access::text(*AcDbText::cast(object)), "aßb") << "the drawing holds the character itself";
  // Closed before the next key is sent: that key writes to the object, and ObjectARX refuses to
  // open for write what is still open for read.
  object->close();
  // The caret has to move by the length of the escape, not by the one character typed; otherwise
  // "c" would land inside \U+00DF and spoil it.
  QTest::keyClick(panel.m_editText, 'c');
  EXPECT_EQ(panel.m_editText->toPlainText(), "a\\U+00DFbc") << "the caret stays after the escape";

  // Beyond the basic plane: the two halves as the host reads them, one character in the drawing.
  QTest::sendKeyEvent(QTest::Click, panel.m_editText, Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
  // U+1F600 lies above U+FFFF, so UTF-16 holds it as the pair D83D DE00 and each half gets its own
  // escape. It was sent as one key event because keyClicks() would send the halves separately.
  EXPECT_EQ(panel.m_editText->toPlainText(), "a\\U+00DFbc\\U+D83D\\U+DE00");
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(wb::db::Access::text(*AcDbText::cast(object)), "aßbc😀");
  object->close();
}

TEST_F(PanelLive, PropertyBoxesSetTheirPropertyAtOnce) {
  const AcDbObjectId id = Existing(new AcDbText({5, 5, 0}, "Plan", AcDbObjectId::kNull, 2.5, 0.0));
  CZendryDlg& panel = Open();
  panel.m_comboOblique->lineEdit()->clear();
  QTest::keyClicks(panel.m_comboOblique->lineEdit(), "15");
  // The box takes degrees and the record holds radians: 15 × 0.017453292519943295 =
  // 0.2617993877991494. The record and the object are both checked, since each must have the new
  // value.
  EXPECT_DOUBLE_EQ(CurrentText.oblique, 0.2617993877991494);
  EXPECT_DOUBLE_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.oblique(); }), 0.2617993877991494);

  panel.m_comboHeight->lineEdit()->clear();
  // Letters after the number do not spoil it: the value stays 4.5 while the two "m" keys arrive.
  QTest::keyClicks(panel.m_comboHeight->lineEdit(), "4.5mm");
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.height(); }), 4.5);

  // Chosen from the list: the item's value, and the focus back in the text line.
  panel.m_comboRotation->setFocus();
  const int before = panel.m_comboRotation->currentIndex();
  QTest::keyClick(panel.m_comboRotation->lineEdit(), Qt::Key_Down);
  // Makes sure the key really moved to another item; without that the rotation could match simply
  // because nothing had changed.
  ASSERT_NE(panel.m_comboRotation->currentIndex(), before);
  // The expected angle is worked out from the item now shown, so the test does not depend on which
  // angles the list offers.
  const double chosen = panel.m_comboRotation->currentText().toDouble() * 0.017453292519943295;
  EXPECT_DOUBLE_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.rotation(); }), chosen);
  EXPECT_TRUE(panel.m_editText->hasFocus());
}

// Values a drawing cannot hold sensibly leave the property as it was, and the box shows red.
TEST_F(PanelLive, AnOutOfRangeValueIsRefusedAndTheBoxShowsIt) {
  struct Case {
    const char* box;
    const char* typed;
    bool refused;
  };
  // 1e-320 is above zero but below the smallest normal double, about 2.2e-308, and 1e400 is beyond
  // the largest and reads as infinity. The accepted values, 1000000 and 0.7, show that the check
  // does not simply refuse everything unusual.
  for (const Case c : {Case{"height", "1e308", true}, Case{"height", "1e-320", true}, Case{"height", "0", true},
                       Case{"height", "1000000", false}, Case{"width", "1e7", true}, Case{"width", "-1", true},
                       Case{"width", "0.7", false}, Case{"rotation", "1e400", true}}) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    const AcDbObjectId id = Existing(new AcDbText({5, 5, 0}, "Plan", AcDbObjectId::kNull, 2.5, 0.0));
    CZendryDlg& panel = Open();
    QComboBox* combo = std::string(c.box) == "height" ? panel.m_comboHeight
                       : std::string(c.box) == "width" ? panel.m_comboWidth
                                                        : panel.m_comboRotation;
    const auto properties = [&] {
      // All three properties are compared together, so a refused value that leaked into one of the
      // other two would be noticed as well.
      return Peek<AcDbText>(id, [](const AcDbText& t) { return std::tuple(t.height(), t.widthFactor(), t.rotation()); });
    };
    const auto before = properties();
    // Pasted in one go, as typing it would pass through values that are taken on the way.
    combo->lineEdit()->selectAll();
    combo->lineEdit()->insert(c.typed);
    // Checks both directions: a refused value must leave everything equal, an accepted one must
    // change something. It works because the accepted values differ from what the object starts
    // with.
    EXPECT_EQ(properties() == before, c.refused);
    EXPECT_EQ(combo->palette().color(QPalette::Text) == QColor(Qt::red), c.refused);
    // Checked on its own because an infinite angle has no remainder within a turn: reducing it
    // would give NaN.
    EXPECT_TRUE(std::isfinite(std::get<2>(properties())));
  }
}

TEST_F(PanelLive, RotationIsKeptWithinOneTurn) {
  struct Case {
    const char* typed;
    double degrees;
  };
  // -30 + 360 = 330 and 725 - 2 × 360 = 5. -360 is the edge: it must come out as 0 and not as a
  // full turn, which the strict upper bound below would reject. For 1e308 the expected angle is
  // the exact remainder that fmod() gives.
  for (const Case c : {Case{"1e308", std::fmod(1e308, 360.0)}, Case{"-30", 330}, Case{"725", 5}, Case{"-360", 0}}) {
    const AcDbObjectId id = Existing(new AcDbText({5, 5, 0}, "Plan"));
    CZendryDlg& panel = Open();
    panel.m_comboRotation->lineEdit()->selectAll();
    panel.m_comboRotation->lineEdit()->insert(c.typed);
    const double rotation = Peek<AcDbText>(id, [](const AcDbText& t) { return t.rotation(); });
    EXPECT_GE(rotation, 0.0) << c.typed;
    EXPECT_LT(rotation, 2 * M_PI) << c.typed;
    EXPECT_NEAR(rotation, c.degrees * 0.017453292519943295, 1e-12) << c.typed;
  }
}

// Enter spaces and sizes the next line by the height kept, not by a value the box refused.
TEST_F(PanelLive, ARefusedHeightIsNotTheNextLinesHeight) {
  CurrentText.height = 2.5;
  NewLine();
  CZendryDlg& panel = Open();
  QTest::keyClicks(panel.m_editText, "A");
  panel.m_comboHeight->lineEdit()->selectAll();
  // Inserted over the selection as a single change. Typed key by key, "1" would have been accepted
  // as a height on the way to "1e308".
  panel.m_comboHeight->lineEdit()->insert("1e308");
  panel.Route(Notify::Command, ID_NEXT_LINE);
  QTest::keyClicks(panel.m_editText, "B");
  // After ID_NEXT_LINE the text in hand is the new line, so this is the height that was passed on,
  // not that of the first line.
  EXPECT_EQ(Peek<AcDbText>(InHand(), [](const AcDbText& t) { return t.height(); }), 2.5);
  // The spacing that belongs to height 2.5, the same as BoxesShowTheValueReadNotItsDisplayRounding
  // expects; it is negative because the next line lies below.
  EXPECT_DOUBLE_EQ(NextLineOffset.y, -4.2);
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
  // The alignment point is compared, not the position: a text that is not left-justified is placed
  // by its alignment point. The former start point (5, 5, 0) has to move there, or the text would
  // jump.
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
  // The order ignores case: by character codes the capital S of "Standard" would come before the
  // small r of "romans".
  EXPECT_EQ(names, QStringList({"Arial", "romans", "Standard"}));

  panel.m_comboStyle->setFocus();
  panel.m_comboStyle->setCurrentIndex(names.indexOf("romans"));
  // Setting the index only prepares the box; the Up key makes the choice, from "romans" at 1 to
  // "Arial" at 0.
  QTest::keyClick(panel.m_comboStyle->lineEdit(), Qt::Key_Up);
  ASSERT_EQ(panel.m_comboStyle->currentText(), "Arial");
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
  EXPECT_EQ(CurrentText.styleName, "Arial");
  // The choice has to reach the shared face and charset as well as the object, because the text
  // line's font is checked against that face next.
  EXPECT_EQ(CurrentStyleFace, "Arial");
  EXPECT_EQ(CurrentStyleCharset, 204);
  EXPECT_EQ(panel.m_editText->font().family(), "Arial");
  EXPECT_EQ(panel.m_editText->font().pixelSize(), 12);

  // A typed name takes effect with the next write only.
  panel.m_comboStyle->lineEdit()->selectAll();
  QTest::keyClicks(panel.m_comboStyle->lineEdit(), "romans");
  // Typing the full name of an existing style is not yet a choice, so the object still has Arial.
  // The next key in the text line writes the object, and the name in the box goes along with it.
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
  QTest::keyClick(panel.m_editText, 'a');
  EXPECT_NE(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), arial);
}

// A name typed with a character beyond the basic plane reaches the host as the escapes of its
// two halves, which the host reads as that character: the style is found.
TEST_F(PanelLive, AStyleNameBeyondTheBasicPlaneIsFoundWhenTyped) {
  // The style is stored under the escaped name while the test types the character itself; they
  // match only if the typed name is converted to the same two escapes.
  const AcDbObjectId smile = AddStyle("Smile\\U+D83D\\U+DE00", "romans.shx");
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = Open();
  panel.m_comboStyle->lineEdit()->selectAll();
  QTest::sendKeyEvent(QTest::Click, panel.m_comboStyle->lineEdit(), Qt::Key_unknown, QString::fromUtf8("Smile😀"),
                      Qt::NoModifier);
  // A typed style name waits for the next write, so one key in the text line is needed before the
  // object's style can be compared.
  QTest::keyClick(panel.m_editText, 'a');
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), smile);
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
  // The font is held by pointer, so an unchanged address shows that the second call kept the
  // object.
  EXPECT_EQ(panel.m_pTextFont.get(), built) << "same face and charset: no new font";
  CurrentText.styleName = "Shx";
  panel.BuildTextFont();
  // A style with an SHX file has no TrueType face, so the shared face becomes empty. The text line
  // keeps its last usable font, Arial, since Qt cannot display SHX shapes.
  EXPECT_EQ(CurrentStyleFace, "");
  EXPECT_EQ(panel.m_editText->font().family(), "Arial");
}

}  // namespace
