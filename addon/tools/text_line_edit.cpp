#include "tools/text_line_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "tools/line_document_layout.h"

CTextLineEdit::CTextLineEdit(QWidget* parent) : CFilterTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* line = new QTextDocument(this);
  line->setDocumentLayout(new LineDocumentLayout(line));
  setDocument(line);
  line->setDefaultFont(font());
}

void CTextLineEdit::SetMarks(std::vector<TextLineMark> marks) {
  m_marks = std::move(marks);
  viewport()->update();
}

int CTextLineEdit::FirstShown() {
  UpdateWindow();
  return m_window.First();
}

int CTextLineEdit::EndShown() {
  UpdateWindow();
  return m_window.End();
}

qreal CTextLineEdit::Margin() const { return document()->documentMargin(); }

int CTextLineEdit::PositionAt(QPointF point) {
  UpdateWindow();
  return m_window.PositionAt(point.x() - Margin());
}

void CTextLineEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();  // the right button opens the menu on its own event; the others do nothing
    return;
  }
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionAt(event->position()),
                     event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  setTextCursor(cursor);
  m_selecting = true;
  event->accept();
}

void CTextLineEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!m_selecting || !(event->buttons() & Qt::LeftButton)) return;
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionAt(event->position()), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  event->accept();
}

void CTextLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  m_selecting = false;
  event->accept();
}

void CTextLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionAt(event->position()));
  cursor.select(QTextCursor::WordUnderCursor);
  setTextCursor(cursor);
  event->accept();
}

void CTextLineEdit::UpdateWindow() {
  m_window.Update(*document(), textCursor().position(), viewport()->width() - 2 * Margin(), document()->defaultFont());
}

void CTextLineEdit::paintEvent(QPaintEvent*) {
  UpdateWindow();
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().base());
  painter.setPen(palette().text().color());

  QList<QTextLayout::FormatRange> ranges;
  const QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) {
    QTextCharFormat selected;
    selected.setBackground(palette().highlight());
    selected.setForeground(palette().highlightedText());
    ranges.append({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), selected});
  }
  const bool caretShown = hasFocus() && !isReadOnly();
  const QPointF origin(Margin(), Margin());
  m_window.Draw(painter, origin, ranges, caretShown ? cursor.position() : -1, cursorWidth());
  for (const TextLineMark& mark : m_marks) m_window.DrawWave(painter, origin, mark.start, mark.start + mark.length, mark.colour);
}

namespace {

// Editing by a cursor of its own leaves the edit's caret to follow the change, as it follows any
// change of the document, without the edit asking the whole paragraph's layout where the caret
// now is. A character of the line is one UTF-16 unit: what the code page cannot hold is written
// as an escape at once, so no pair of surrogates stays in the line.
bool EditByCharacter(QPlainTextEdit& line, const QKeyEvent& key) {
  if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  QTextCursor cursor = line.textCursor();
  const int end = line.document()->characterCount() - 1;
  switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (key.modifiers() & Qt::ShiftModifier) return false;
      if (!cursor.hasSelection()) {
        const int next = cursor.position() + (key.key() == Qt::Key_Backspace ? -1 : 1);
        if (next < 0 || next > end) return true;
        cursor.setPosition(next, QTextCursor::KeepAnchor);
      }
      cursor.removeSelectedText();
      return true;
    default:
      break;
  }
  const QString typed = key.text();
  if (typed.isEmpty()) return false;
  for (const QChar c : typed) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;  // keys the edit handles
  }
  if (line.overwriteMode() && !cursor.hasSelection() && cursor.position() < end) {
    cursor.setPosition(cursor.position() + static_cast<int>(typed.size()), QTextCursor::KeepAnchor);
  }
  cursor.insertText(typed);
  return true;
}

// Left and right move the caret by one character, as the edit would, without the paragraph's
// character attributes that Qt works out for the whole line.
bool MoveByCharacter(QPlainTextEdit& line, const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;  // there is no line above or below to go to
    case Qt::Key_Left:
    case Qt::Key_Right:
      break;
    default:
      return false;
  }
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool shift = modifiers == Qt::ShiftModifier;
  if (modifiers != Qt::NoModifier && !shift) return false;
  QTextCursor cursor = line.textCursor();
  const bool left = key.key() == Qt::Key_Left;
  if (!shift && cursor.hasSelection()) {
    cursor.setPosition(left ? cursor.selectionStart() : cursor.selectionEnd());
  } else {
    const int end = line.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(cursor.position() + (left ? -1 : 1), 0, end),
                       shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  }
  line.setTextCursor(cursor);
  return true;
}

}  // namespace

void CTextLineEdit::keyPressEvent(QKeyEvent* event) {
  // Tab moves between the controls where it can; it never puts a tab into the line.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    event->ignore();
    return;
  }
  // One edit step: inside it the document places cursors without laying the paragraph out.
  QTextCursor step(document());
  step.beginEditBlock();
  if (!isReadOnly() && Permits(*event) && (EditByCharacter(*this, *event) || MoveByCharacter(*this, *event))) {
    event->accept();
  } else {
    CFilterTextEdit::keyPressEvent(event);
  }
  step.endEditBlock();
  viewport()->update();
}

void CTextLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  if (m_menuHook) m_menuHook(*menu, PositionAt(event->pos()));
  menu->exec(event->globalPos());
}
