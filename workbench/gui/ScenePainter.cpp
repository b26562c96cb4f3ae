#include "workbench/gui/ScenePainter.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/gui/Scene.h"
#include "workbench/render/QPainterTextPainter.h"
#include "workbench/render/TextPainter.h"

namespace wb::gui {
namespace {

// The most a curve may stray from the true arc between two points, in pixels.
constexpr double ARC_TOLERANCE_PIXELS = 0.25;
constexpr int MAX_ARC_SEGMENTS = 4096;

QTransform asTransform(const editor::Affine2& m) { return QTransform(m.a, m.c, m.b, m.d, m.tx, m.ty); }

}  // namespace

ScenePainter::ScenePainter(const ViewMapping& mapping, const Scene& scene)
    : m_mapping(mapping), m_scene(scene), m_toScreen(asTransform(mapping.worldToScreen()))
{
}

void ScenePainter::paintArea(QPainter& painter, const QRect& area, const DrawingColors& colors)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, colors.background);
    // A pixel's margin, so lines on the border of the area are drawn whole.
    const Box region = m_mapping.rectToWorld(QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0));
    std::vector<const Scene::Item*> items;
    m_scene.itemsIn(region, items);
    QPen ink(colors.ink, 0.0), dim(colors.byExtents, 0.0, Qt::DotLine);
    ink.setCosmetic(true);
    dim.setCosmetic(true);
    for (const Scene::Item* item : items) {
        painter.setPen(item->graphics.byExtents ? dim : ink);
        painter.setBrush(colors.ink);
        paintGraphics(painter, item->graphics);
    }
    painter.restore();
}
void ScenePainter::paintGraphics(QPainter& painter, const EntityGraphics& g)
{
    if (!g.box)
        return;
    const QRectF onScreen = m_mapping.boxToScreen(*g.box);
    if (onScreen.width() < 1.0 && onScreen.height() < 1.0) {
        painter.drawPoint(onScreen.center());
        return;
    }
    for (const PolylineGraphic& line : g.polylines)
        paintPolyline(painter, line);
    for (const ArcGraphic& arc : g.arcs)
        paintArc(painter, arc);
    for (const Vec2& dot : g.dots)
        painter.drawPoint(m_mapping.toScreen(dot));
    for (const TextGraphic& text : g.texts)
        paintText(painter, text);
}

void ScenePainter::paintPolyline(QPainter& painter, const PolylineGraphic& line)
{
    m_buffer.resize(static_cast<qsizetype>(line.points.size()));
    for (std::size_t i = 0; i < line.points.size(); ++i)
        m_buffer[static_cast<qsizetype>(i)] = m_mapping.toScreen(line.points[i]);
    if (line.filled) {
        painter.drawPolygon(m_buffer);
    } else if (line.closed) {
        const QBrush brush = painter.brush();
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(m_buffer);
        painter.setBrush(brush);
    } else {
        painter.drawPolyline(m_buffer);
    }
}

void ScenePainter::paintArc(QPainter& painter, const ArcGraphic& arc)
{
    const double r = arc.radius * m_mapping.scale;
    if (r < 0.5) {
        painter.drawPoint(m_mapping.toScreen(arc.center));
        return;
    }
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - ARC_TOLERANCE_PIXELS / r));
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(arc.sweep) / step)), 8, MAX_ARC_SEGMENTS);
    m_buffer.resize(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = arc.start + arc.sweep * i / n;
        m_buffer[i] = m_mapping.toScreen({arc.center.x + arc.radius * std::cos(a), arc.center.y + arc.radius * std::sin(a)});
    }
    painter.drawPolyline(m_buffer);
}

void ScenePainter::paintText(QPainter& painter, const TextGraphic& text)
{
    if (text.height() * m_mapping.scale < GREEKED_BELOW_PIXELS) {
        const Vec2 from = (text.corners[0] + text.corners[3]) * 0.5, to = (text.corners[1] + text.corners[2]) * 0.5;
        painter.drawLine(m_mapping.toScreen(from), m_mapping.toScreen(to));
        return;
    }
    const render::TextLayout* layout = m_scene.layoutOf(text);
    if (!layout)
        return;
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    render::QPainterTextPainter glyphs(painter, m_toScreen, pen.color());
    render::paintText(*layout, glyphs);
    painter.restore();
    painter.setPen(pen);
    painter.setBrush(brush);
}

}  // namespace wb::gui
