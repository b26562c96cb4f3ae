#pragma once
// The stretch of the text line that its box shows. Qt lays out and shapes a paragraph whole on
// every change, which makes a keystroke cost the whole line; the text line lays out only the
// characters around the caret that fit in the box, so a keystroke costs the same on a line of
// twenty characters and on one of ten thousand.

#include <QList>
#include <QTextLayout>

class QColor;
class QFont;
class QPainter;
class QTextDocument;

class LineWindow {
 public:
  // Lays the shown stretch out again. It keeps its first character while the caret stays inside
  // the box; a caret beyond the right edge brings the stretch along so that two thirds of the box
  // lie before the caret, one before the left edge so that one third does; the end of a line
  // scrolled sideways stays at the right edge.
  void Update(const QTextDocument& document, int caret, qreal width, const QFont& font);

  int First() const { return m_first; }
  int End() const { return m_first + m_length; }
  // The document position nearest to x, counted from the left edge of the text.
  int PositionAt(qreal x) const;

  // Draws the stretch with `ranges` in document positions (the selection) and the caret when
  // `caret` is not negative.
  void Draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& ranges, int caret,
            int caretWidth) const;
  // A wavy line under the characters from `start` to `end` (document positions), as far as they
  // are shown. Drawn over the text rather than as a format of it: each format range would have
  // the whole stretch drawn once more.
  void DrawWave(QPainter& painter, QPointF origin, int start, int end, const QColor& colour) const;

 private:
  // Lays out from `first` as many characters as fill `width`, at most the rest of the text.
  void LayOutFrom(const QTextDocument& document, int first, qreal width, const QFont& font);
  // The first character of a stretch that ends at `position` and is `span` wide (or starts the
  // text).
  int StartBefore(const QTextDocument& document, int position, qreal span, const QFont& font) const;
  qreal XOf(int position) const;

  int m_first = 0;
  int m_length = 0;
  QTextLayout m_layout;
};
