#include "workbench/gui/SnapMarker.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "workbench/editor/ObjectSnaps.h"

namespace wb::gui {
namespace {

constexpr double HALF = 6.0;        // pixels from the point to the marker's edge
constexpr double PEN_PIXELS = 2.0;
constexpr double TIP_OFFSET = 14.0;  // the tooltip's corner from the point
constexpr double TIP_MARGIN = 3.0;
const QColor MARKER(255, 200, 0);   // reads on a dark and on a light background

void paintShape(QPainter& painter, QPointF c, int mode)
{
    namespace snap = editor::snap;
    const QRectF box(c.x() - HALF, c.y() - HALF, 2.0 * HALF, 2.0 * HALF);
    switch (mode) {
    case snap::END: painter.drawRect(box); break;
    case snap::MID:
        painter.drawPolygon(QPolygonF({box.bottomLeft(), box.bottomRight(), QPointF(c.x(), box.top())}));
        break;
    case snap::CEN: painter.drawEllipse(box); break;
    case snap::NOD:
        painter.drawEllipse(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case snap::QUA:
        painter.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()), QPointF(c.x(), box.bottom()),
                                       QPointF(box.left(), c.y())}));
        break;
    case snap::INT:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case snap::INS:
        painter.drawRect(QRectF(box.left(), box.top(), HALF, HALF));
        painter.drawRect(QRectF(c.x(), c.y(), HALF, HALF));
        break;
    case snap::PER:
        painter.drawPolyline(QPolygonF({box.topLeft(), box.bottomLeft(), box.bottomRight()}));
        painter.drawPolyline(QPolygonF({QPointF(box.left(), c.y()), c, QPointF(c.x(), box.bottom())}));
        break;
    default:  // the nearest point: an hourglass
        painter.drawPolygon(QPolygonF({box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}));
        break;
    }
}

}  // namespace

void paintSnapMarker(QPainter& painter, QPointF at, const SnapMarker& marker, const QColor& tipInk,
                     const QColor& tipPaper)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(MARKER, PEN_PIXELS);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    paintShape(painter, at, marker.mode);
    if (!marker.name.isEmpty()) {
        const QFontMetricsF metrics(painter.font());
        const QRectF tip(at + QPointF(TIP_OFFSET, TIP_OFFSET),
                         QSizeF(metrics.horizontalAdvance(marker.name) + 2.0 * TIP_MARGIN, metrics.height() + 2.0 * TIP_MARGIN));
        painter.setPen(QPen(tipInk, 0.0));
        painter.setBrush(tipPaper);
        painter.drawRect(tip);
        painter.drawText(tip, Qt::AlignCenter, marker.name);
    }
    painter.restore();
}

}  // namespace wb::gui
