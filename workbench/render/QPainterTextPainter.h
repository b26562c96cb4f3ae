// Draws text on a QPainter whose drawing-to-device transform is given: stroke fonts as lines
// one device pixel wide, outline fonts filled.
#pragma once
#include <QColor>
#include <QPainter>

#include "workbench/render/TextPainter.h"

namespace wb::render {

class QPainterTextPainter : public TextPainter {
public:
    QPainterTextPainter(QPainter& painter, const QTransform& drawingToDevice, const QColor& foreground);

    void glyphRun(const GlyphRun& run) override;
    void decoration(const Decoration& line) override;

private:
    void usePen(const Colour& colour);

    QPainter& m_painter;
    QTransform m_toDevice;
    QColor m_foreground;
    std::vector<QPointF> m_points;
};

}  // namespace wb::render
