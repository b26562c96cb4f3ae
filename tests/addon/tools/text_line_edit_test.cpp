// The text line lays out only the stretch its box shows: the keys, the mouse and the picture
// must behave as on any edit, on a short line and on one far wider than the box.
#include "tools/text_line_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class TextLine : public testing::Test {
 protected:
  TextLine() {
    m_line.SetAllowedChars("");  // as the panel sets it: every character passes
    m_line.resize(200, 30);
    m_line.show();
    m_line.setFocus();
  }

  // "0123456789" repeated: the character at a position tells where it is.
  void Fill(int length) {
    QString text;
    for (int i = 0; i < length; ++i) text.append(QChar(u'0' + i % 10));
    m_line.setPlainText(text);
  }

  int Caret() const { return m_line.textCursor().position(); }

  CTextLineEdit m_line;
};

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;   // after the key, from "abcdef" with the caret after "abc"
  int caret;
  int anchor;
};

class TextLineKeys : public TextLine, public testing::WithParamInterface<KeyCase> {};

TEST_P(TextLineKeys, EditAndMoveAsAnyEdit) {
  m_line.setPlainText("abcdef");
  QTextCursor cursor = m_line.textCursor();
  cursor.setPosition(3);
  m_line.setTextCursor(cursor);
  QTest::keyClick(&m_line, static_cast<Qt::Key>(GetParam().key), GetParam().modifiers);
  EXPECT_EQ(m_line.toPlainText().toStdString(), GetParam().text);
  EXPECT_EQ(m_line.textCursor().position(), GetParam().caret);
  EXPECT_EQ(m_line.textCursor().anchor(), GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextLineKeys,
    testing::Values(KeyCase{"Typed", Qt::Key_X, Qt::NoModifier, "abcxdef", 4, 4},
                    KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "abdef", 2, 2},
                    KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "abcef", 3, 3},
                    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, "abcdef", 2, 2},
                    KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, "abcdef", 4, 4},
                    KeyCase{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, "abcdef", 2, 3},
                    KeyCase{"ShiftRight", Qt::Key_Right, Qt::ShiftModifier, "abcdef", 4, 3},
                    KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, "abcdef", 0, 0},
                    KeyCase{"End", Qt::Key_End, Qt::NoModifier, "abcdef", 6, 6},
                    KeyCase{"ShiftHome", Qt::Key_Home, Qt::ShiftModifier, "abcdef", 0, 3},
                    KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, "abcdef", 3, 3},
                    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "abcdef", 3, 3},
                    KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, "abcdef", 3, 3},
                    KeyCase{"CtrlLeft", Qt::Key_Left, Qt::ControlModifier, "abcdef", 0, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(TextLine, ASelectionGivesWayToTypingAndCollapsesOnAnArrow) {
  m_line.setPlainText("abcdef");
  QTextCursor cursor = m_line.textCursor();
  cursor.setPosition(1);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  m_line.setTextCursor(cursor);
  QTest::keyClick(&m_line, Qt::Key_Left);
  EXPECT_EQ(Caret(), 1);
  EXPECT_FALSE(m_line.textCursor().hasSelection());
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  m_line.setTextCursor(cursor);
  QTest::keyClick(&m_line, Qt::Key_Z);
  EXPECT_EQ(m_line.toPlainText(), "azef");
  EXPECT_EQ(Caret(), 2);
  QTest::keyClick(&m_line, Qt::Key_Backspace);
  QTest::keyClick(&m_line, Qt::Key_Backspace);
  QTest::keyClick(&m_line, Qt::Key_Backspace);  // nothing before the start
  EXPECT_EQ(m_line.toPlainText(), "ef");
  EXPECT_EQ(Caret(), 0);
}

TEST_F(TextLine, OnALongLineTheBoxShowsAStretchAroundTheCaret) {
  Fill(10000);
  m_line.moveCursor(QTextCursor::End);
  QTest::keyClick(&m_line, Qt::Key_X);
  const int first = m_line.FirstShown();
  EXPECT_GT(first, 9000);
  EXPECT_EQ(m_line.EndShown(), 10001);
  // A click in the middle of the box lands on the character drawn there; a drag selects.
  QTest::mouseClick(m_line.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
  EXPECT_GT(Caret(), first);
  EXPECT_LT(Caret(), 10001);
  QTest::mousePress(m_line.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
  QMouseEvent drag(QEvent::MouseMove, QPointF(150, 15), m_line.viewport()->mapToGlobal(QPointF(150, 15)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m_line.viewport(), &drag);
  QTest::mouseRelease(m_line.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
  const QTextCursor selection = m_line.textCursor();
  EXPECT_GT(selection.selectionStart(), first);
  EXPECT_GT(selection.selectionEnd() - selection.selectionStart(), 5);
  // Home brings the start of the line into the box, End the end again.
  QTest::keyClick(&m_line, Qt::Key_Home);
  EXPECT_EQ(m_line.FirstShown(), 0);
  EXPECT_LT(m_line.EndShown(), 1000);
  QTest::keyClick(&m_line, Qt::Key_End);
  EXPECT_EQ(m_line.EndShown(), 10001);
  // Walking right past the edge scrolls by a stretch, not by a character.
  QTest::keyClick(&m_line, Qt::Key_Home);
  const int shownEnd = m_line.EndShown();
  QTextCursor cursor = m_line.textCursor();
  cursor.setPosition(shownEnd);
  m_line.setTextCursor(cursor);
  QTest::keyClick(&m_line, Qt::Key_Right);
  EXPECT_GT(m_line.FirstShown(), 0);
  EXPECT_LT(m_line.FirstShown(), Caret());
}

TEST_F(TextLine, DeletingAtTheEndOfAScrolledLineKeepsTheBoxFull) {
  Fill(1000);
  m_line.moveCursor(QTextCursor::End);
  const int firstAtEnd = m_line.FirstShown();
  for (int i = 0; i < 5; ++i) QTest::keyClick(&m_line, Qt::Key_Backspace);
  EXPECT_LT(m_line.FirstShown(), firstAtEnd);
  EXPECT_EQ(m_line.EndShown(), 995);
}

// The columns of the box's picture that hold ink of `colour`'s kind between two rows.
int InkColumns(const QImage& image, int top, int bottom, bool (*ink)(QColor)) {
  int columns = 0;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (ink(image.pixelColor(x, y))) {
        ++columns;
        break;
      }
    }
  }
  return columns;
}

bool Dark(QColor c) { return c.lightness() < 100; }
bool Red(QColor c) { return c.red() - c.green() > 60 && c.red() - c.blue() > 60; }
bool Blue(QColor c) { return c.blue() - c.red() > 60 && c.blue() - c.green() > 60; }

TEST_F(TextLine, DrawsTheShownStretchAndWavyMarksUnderTheirWords) {
  Fill(5000);
  m_line.moveCursor(QTextCursor::End);
  QImage image = m_line.viewport()->grab().toImage();
  EXPECT_GT(InkColumns(image, 0, image.height(), Dark), 50) << "the end of the line is drawn";
  EXPECT_EQ(InkColumns(image, 0, image.height(), Red), 0);

  m_line.setPlainText("word wrong ghbdtn");
  m_line.SetMarks({{5, 5, QColor(Qt::red)}, {11, 6, QColor(Qt::blue)}});
  image = m_line.viewport()->grab().toImage();
  const int red = InkColumns(image, 0, image.height(), Red);
  const int blue = InkColumns(image, 0, image.height(), Blue);
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
  m_line.SetMarks({});
  image = m_line.viewport()->grab().toImage();
  EXPECT_EQ(InkColumns(image, 0, image.height(), Red), 0);
}

TEST_F(TextLine, TheMenuHookSeesTheLinesOwnMenuAndTheClickedPosition) {
  m_line.setPlainText("one two");
  int clicked = -1;
  int ownItems = 0;
  m_line.SetMenuHook([&](QMenu& menu, int position) {
    clicked = position;
    ownItems = static_cast<int>(menu.actions().size());
    QTimer::singleShot(0, &menu, &QMenu::close);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(6, 15), m_line.viewport()->mapToGlobal(QPoint(6, 15)));
  QApplication::sendEvent(m_line.viewport(), &event);
  EXPECT_EQ(clicked, 0);
  EXPECT_GT(ownItems, 3);
}

}  // namespace
