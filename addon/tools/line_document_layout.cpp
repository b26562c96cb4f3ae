#include "tools/line_document_layout.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>

QRectF LineDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
  const qreal height = QFontMetricsF(document()->defaultFont()).height();
  return QRectF(0, block.blockNumber() * height, 1, height);
}

QSizeF LineDocumentLayout::documentSize() const { return QSizeF(1, document()->blockCount()); }

void LineDocumentLayout::documentChanged(int, int, int) { emit update(QRectF(0, 0, 1e9, 1e9)); }
