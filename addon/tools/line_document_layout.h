#pragma once
// The text line's document layout: it lays out nothing by itself. The line's box lays out only
// the stretch it shows (`LineWindow`) and maps its own clicks; this layout only tells the edit
// that the document changed and how tall its lines are.

#include <QPlainTextDocumentLayout>

class LineDocumentLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

  QRectF blockBoundingRect(const QTextBlock& block) const override;
  QSizeF documentSize() const override;

 protected:
  void documentChanged(int from, int removed, int added) override;
};
