#include "tools/line_window.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextDocument>
#include <QTextLine>
#include <algorithm>

namespace {

constexpr int FIRST_STRETCH = 128;      // characters laid out at first; doubled until the box is full
constexpr int LONGEST_STRETCH = 16384;  // a box wider than this many characters is not filled

int TextLength(const QTextDocument& document) { return std::max(0, document.characterCount() - 1); }

// The characters [from, to) of the document; a paragraph break shows as a space, one
// character for one, so that positions stay those of the document.
QString Stretch(const QTextDocument& document, int from, int to) {
  QString text;
  text.reserve(to - from);
  for (int position = from; position < to; ++position) {
    const QChar c = document.characterAt(position);
    text.append(c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' ? QChar(u' ') : c);
  }
  return text;
}

void LayOut(QTextLayout& layout, const QString& text, const QFont& font) {
  layout.clearLayout();
  layout.setText(text);
  layout.setFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e9);
  layout.endLayout();
}

qreal NaturalWidth(const QTextLayout& layout) {
  return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0.0;
}

}  // namespace

void LineWindow::LayOutFrom(const QTextDocument& document, int first, qreal width, const QFont& font) {
  const int length = TextLength(document);
  m_first = std::clamp(first, 0, length);
  int stretch = FIRST_STRETCH;
  for (;;) {
    m_length = std::min(stretch, length - m_first);
    LayOut(m_layout, Stretch(document, m_first, m_first + m_length), font);
    if (m_first + m_length >= length || NaturalWidth(m_layout) >= width || stretch >= LONGEST_STRETCH) return;
    stretch *= 2;
  }
}

int LineWindow::StartBefore(const QTextDocument& document, int position, qreal span, const QFont& font) const {
  QTextLayout layout;
  int stretch = FIRST_STRETCH;
  for (;;) {
    const int from = std::max(0, position - stretch);
    LayOut(layout, Stretch(document, from, position), font);
    const qreal end = NaturalWidth(layout);
    if (end <= span) {
      if (from == 0 || stretch >= LONGEST_STRETCH) return from;
      stretch *= 2;
      continue;
    }
    // The first character whose left edge lies within `span` of the end.
    int start = layout.lineAt(0).xToCursor(end - span, QTextLine::CursorOnCharacter);
    while (start < position - from && end - layout.lineAt(0).cursorToX(start) > span) ++start;
    return from + start;
  }
}

void LineWindow::Update(const QTextDocument& document, int caret, qreal width, const QFont& font) {
  const int length = TextLength(document);
  caret = std::clamp(caret, 0, length);
  int first = std::min(m_first, length);
  if (caret < first) first = StartBefore(document, caret, width / 3, font);
  LayOutFrom(document, first, width, font);
  if (caret > End() || XOf(caret) > width) {
    LayOutFrom(document, StartBefore(document, caret, width * 2 / 3, font), width, font);
  }
  if (m_first > 0 && End() == length && NaturalWidth(m_layout) < width) {
    // The end of a line scrolled sideways stays at the right edge: the box stays full.
    LayOutFrom(document, StartBefore(document, length, width - 2, font), width, font);
  }
}

qreal LineWindow::XOf(int position) const {
  if (m_layout.lineCount() == 0) return 0.0;
  return m_layout.lineAt(0).cursorToX(std::clamp(position - m_first, 0, m_length));
}

int LineWindow::PositionAt(qreal x) const {
  if (m_layout.lineCount() == 0) return m_first;
  return m_first + m_layout.lineAt(0).xToCursor(x);
}

void LineWindow::Draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& ranges, int caret,
                      int caretWidth) const {
  QList<QTextLayout::FormatRange> shown;
  for (const QTextLayout::FormatRange& range : ranges) {
    const int start = std::max(range.start, m_first);
    const int end = std::min(range.start + range.length, End());
    if (start < end) shown.append({start - m_first, end - start, range.format});
  }
  m_layout.draw(&painter, origin, shown);
  if (caret >= m_first && caret <= End()) m_layout.drawCursor(&painter, origin, caret - m_first, caretWidth);
}

namespace {

constexpr int WAVE_PERIOD = 4;  // pixels along the line
constexpr int WAVE_HEIGHT = 3;

// One period of the wave in a colour, drawn once and kept in Qt's pixmap cache: a mark is then
// a tiled copy, as cheap on each key as a plain underline.
QPixmap WaveTile(const QColor& colour) {
  const QString key = QStringLiteral("zendry-wave-%1").arg(colour.rgba(), 8, 16, QLatin1Char('0'));
  QPixmap tile;
  if (QPixmapCache::find(key, &tile)) return tile;
  tile = QPixmap(WAVE_PERIOD, WAVE_HEIGHT);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.0));
  const qreal middle = WAVE_HEIGHT / 2.0;
  QPainterPath wave(QPointF(0, middle));
  wave.quadTo(QPointF(WAVE_PERIOD / 4.0, -middle), QPointF(WAVE_PERIOD / 2.0, middle));
  wave.quadTo(QPointF(WAVE_PERIOD * 3 / 4.0, WAVE_HEIGHT + middle), QPointF(WAVE_PERIOD, middle));
  painter.drawPath(wave);
  painter.end();
  QPixmapCache::insert(key, tile);
  return tile;
}

}  // namespace

void LineWindow::DrawWave(QPainter& painter, QPointF origin, int start, int end, const QColor& colour) const {
  if (m_layout.lineCount() == 0 || end <= m_first || start >= End()) return;
  const QTextLine line = m_layout.lineAt(0);
  const qreal left = origin.x() + XOf(std::max(start, m_first));
  const qreal right = origin.x() + XOf(std::min(end, End()));
  const qreal top = origin.y() + line.y() + line.ascent() + std::max<qreal>(0.5, line.descent() / 2 - WAVE_HEIGHT / 2.0);
  painter.drawTiledPixmap(QRectF(left, top, right - left, WAVE_HEIGHT), WaveTile(colour));
}
