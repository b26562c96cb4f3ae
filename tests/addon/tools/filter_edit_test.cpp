/*
 * Checks which typed characters the filtered edit boxes accept, and how the boxes are painted. Key
 * presses and input method text pass through the list set by SetAllowedChars, while setText() and
 * paste() go around it. Typing tests show and focus the box first, then send events to it directly
 * and compare the text that remains. The painting tests grab the box as an image and read one
 * pixel.
 */
#include "tools/filter_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "case_name.h"

namespace {

const char* const OFFSET_CHARS = "1 2 3 4 5 6 7 8 9 0 - .";
const char* const ROMAN_CHARS = "1 2 3 4 5 6 7 8 9 0 ";

// Types each character as its own key press, as a keyboard with the right layout would; QTest
// itself only knows the keys of Latin characters.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      // sendEvent delivers before it returns, so the event can live on the stack.
      QApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &release);
    }
  }
}

struct Typing {
  const char* allowed;  // null: the list the box is built with
  const char* typed;    // UTF-8
  const char* shown;    // UTF-8
};
// A null list must be replaced by a word before CaseName, which cannot build a string_view from
// null.
void PrintTo(const Typing& c, std::ostream* out) {
  *out << CaseName(c.allowed == nullptr ? "default" : c.allowed) << "__" << CaseName(c.typed);
}

class FilterEditTyping : public testing::TestWithParam<Typing> {};

TEST_P(FilterEditTyping, DropsWhatTheListDoesNotPermit) {
  CFilterEdit edit;
  // For a null list SetAllowedChars is not called at all, so the box keeps the list it was built
  // with.
  if (GetParam().allowed != nullptr) edit.SetAllowedChars(GetParam().allowed);
  edit.show();
  edit.setFocus();
  TypeText(&edit, QString::fromUtf8(GetParam().typed));
  EXPECT_EQ(edit.text(), QString::fromUtf8(GetParam().shown));
}

// Rejected characters are dropped one by one and the rest is kept: "1 2-3.x" leaves "1 23". A
// space passes even when the list is "12", so "1 3 2" keeps both spaces around the dropped 3. An
// empty list permits everything, and the built-in list permits the comma but not the point.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FilterEditTyping,
    testing::Values(Typing{OFFSET_CHARS, "-1.5", "-1.5"}, Typing{OFFSET_CHARS, "1,5", "15"},
                    Typing{OFFSET_CHARS, "a1bZ2", "12"}, Typing{OFFSET_CHARS, "2 мм", "2 "},
                    Typing{ROMAN_CHARS, "1 2-3.x", "1 23"}, Typing{"12", "1 3 2", "1  2"},
                    Typing{"", "Любой текст, 100%!", "Любой текст, 100%!"},
                    Typing{nullptr, "1,5.a", "1,5"}));

TEST(FilterEdit, BackspaceAndEditingKeysAlwaysWork) {
  CFilterEdit edit;
  edit.SetAllowedChars(ROMAN_CHARS);
  edit.show();
  edit.setFocus();
  QTest::keyClicks(&edit, "123");
  // "123" becomes "12" here; Home and Delete then remove the 1 and leave "2".
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Home);
  // The key carries the character 0x7F, which is not in the list; a filter that looked only at the
  // text would swallow the key.
  QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));  // as X11 sends it
  QApplication::sendEvent(&edit, &deleteKey);
  EXPECT_EQ(edit.text(), "2");
}

TEST(FilterEdit, ShortcutControlCodesAreDroppedByAFilteredBoxOnly) {
  QApplication::clipboard()->setText("42");
  CFilterEdit filtered;
  filtered.SetAllowedChars(OFFSET_CHARS);
  filtered.show();
  filtered.setFocus();
  QTest::keyClick(&filtered, Qt::Key_V, Qt::ControlModifier);
  // The same shortcut sent without any text must be dropped too, or "42" would be pasted.
  QKeyEvent withoutText(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
  QApplication::sendEvent(&filtered, &withoutText);
  EXPECT_EQ(filtered.text(), "");

  CFilterEdit open;
  // The empty list switches the filter off, so the shortcut reaches the normal paste.
  open.SetAllowedChars("");
  open.show();
  open.setFocus();
  QTest::keyClick(&open, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(open.text(), "42");
}

// The list guards input events only, so code that fills the box must not rely on it to check the
// value.
TEST(FilterEdit, TextPutInByOtherMeansIsNotFiltered) {
  CFilterEdit edit;
  edit.SetAllowedChars(ROMAN_CHARS);
  edit.setText("abc");
  QApplication::clipboard()->setText("x-y");
  edit.paste();
  EXPECT_EQ(edit.text(), "abcx-y");
}

TEST(FilterEdit, FiltersCommittedInputMethodText) {
  CFilterEdit edit;
  edit.SetAllowedChars(OFFSET_CHARS);
  edit.show();
  edit.setFocus();
  QInputMethodEvent event;
  // Committed text arrives as one string; only "ж" is removed from it, the whole commit is not
  // refused.
  event.setCommitString(QString::fromUtf8("1ж2"));
  QApplication::sendEvent(&edit, &event);
  EXPECT_EQ(edit.text(), "12");
}

TEST(FilterTextEdit, TheTextLineLetsEveryCharacterThrough) {
  CFilterTextEdit line;
  line.SetAllowedChars("");
  line.show();
  line.setFocus();
  TypeText(&line, QString::fromUtf8("План 1,5 мм"));
  EXPECT_EQ(line.toPlainText(), QString::fromUtf8("План 1,5 мм"));
}

// The background at the middle of the box, away from its frame and text.
QColor BackgroundOf(QWidget& box) {
  const QImage image = box.grab().toImage();
  // Six pixels in from the right edge at half height; the box must be wide enough for its text to
  // end before that.
  return image.pixelColor(image.width() - 6, image.height() / 2);
}

TEST(FilterEdit, PaintsBlackOnWhiteEnabledDisabledAndReadOnly) {
  CFilterEdit edit;
  edit.resize(120, 24);
  edit.show();
  EXPECT_EQ(BackgroundOf(edit), QColor(Qt::white));
  edit.setReadOnly(true);
  EXPECT_EQ(BackgroundOf(edit), QColor(Qt::white));
  edit.setReadOnly(false);
  edit.setEnabled(false);
  EXPECT_EQ(BackgroundOf(edit), QColor(Qt::white));
  // Qt keeps separate colours for each group, so black must be set in all three or disabled text
  // would take another colour.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(edit.palette().color(group, QPalette::Text), QColor(Qt::black));
  }
}

TEST(FilterTextEdit, PaintsWhiteWhenDisabled) {
  CFilterTextEdit line;
  line.resize(200, 40);
  line.show();
  // Disabling moves the widget to the Disabled palette group, whose base colour is often grey.
  line.setEnabled(false);
  EXPECT_EQ(BackgroundOf(line), QColor(Qt::white));
}

}  // namespace
