#include "workbench/render/QPainterTextPainter.h"

#include <QPainterPath>

#include "workbench/render/AciColours.h"

namespace wb::render {

QPainterTextPainter::QPainterTextPainter(QPainter& painter, const QTransform& drawingToDevice,
                                         const QColor& foreground)
    : m_painter(painter), m_toDevice(drawingToDevice), m_foreground(foreground)
{
}

void QPainterTextPainter::usePen(const Colour& colour)
{
    QPen pen(colourOf(colour, m_foreground));
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void QPainterTextPainter::glyphRun(const GlyphRun& run)
{
    if (run.font && run.font->isOutline()) {
        QPainterPath path;
        for (const PlacedGlyph& placed : run.glyphs)
            if (placed.glyph->isOutline())
                path.addPath((placed.transform * m_toDevice).map(placed.glyph->outline));
        m_painter.fillPath(path, colourOf(run.colour, m_foreground));
        return;
    }
    usePen(run.colour);
    for (const PlacedGlyph& placed : run.glyphs) {
        const QTransform toDevice = placed.transform * m_toDevice;
        for (const Stroke& stroke : placed.glyph->strokes) {
            m_points.clear();
            for (const QPointF& p : stroke)
                m_points.push_back(toDevice.map(p));
            m_painter.drawPolyline(m_points.data(), static_cast<int>(m_points.size()));
        }
    }
}

void QPainterTextPainter::decoration(const Decoration& line)
{
    usePen(line.colour);
    m_painter.drawLine(m_toDevice.map(line.from), m_toDevice.map(line.to));
}

}  // namespace wb::render
