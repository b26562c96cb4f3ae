#include "workbench/gui/ScenePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/gui/Scene.h"

namespace wb::gui {
namespace {

// Fonts are laid out at this pixel size and scaled to the text: small sizes are hinted badly.
constexpr int FONT_PIXELS = 100;
// The most a curve may stray from the true arc between two points, in pixels.
constexpr double ARC_TOLERANCE_PIXELS = 0.25;
constexpr int MAX_ARC_SEGMENTS = 4096;

QTransform asTransform(const editor::Affine2& m) { return QTransform(m.a, m.c, m.b, m.d, m.tx, m.ty); }

}  // namespace

ScenePainter::ScenePainter(const ViewMapping& mapping)
    : m_mapping(mapping), m_toScreen(mapping.worldToScreen()), m_font(QStringLiteral("DejaVu Sans"))
{
    m_font.setPixelSize(FONT_PIXELS);
}

void ScenePainter::paintArea(QPainter& painter, const Scene& scene, const QRect& area, const DrawingColors& colors)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, colors.background);
    // A pixel's margin, so lines on the border of the area are drawn whole.
    const Box region = m_mapping.rectToWorld(QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0));
    std::vector<const Scene::Item*> items;
    scene.itemsIn(region, items);
    QPen ink(colors.ink, 0.0), dim(colors.byExtents, 0.0, Qt::DotLine);
    ink.setCosmetic(true);
    dim.setCosmetic(true);
    painter.setBrush(colors.ink);
    for (const Scene::Item* item : items) {
        painter.setPen(item->graphics.byExtents ? dim : ink);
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
    const editor::Affine2 toScreen = text.place.then(m_toScreen);
    // How tall the text stands on the screen: its up side, mapped.
    const double pixels = std::hypot(toScreen.b, toScreen.d) * text.height;
    if (pixels < GREEKED_BELOW_PIXELS) {
        const Vec2 from = toScreen.apply({0.0, text.height / 2.0}), to = toScreen.apply({text.width, text.height / 2.0});
        painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
        return;
    }
    const QFontMetricsF metrics(m_font);
    const double advance = metrics.horizontalAdvance(text.text);
    const double cap = metrics.capHeight();
    if (!(advance > 0.0) || !(cap > 0.0))
        return;
    // Font space (y down, baseline at 0) → the text's own space, stretched to its box.
    const editor::Affine2 fontToText{text.width / advance, 0.0, 0.0, -text.height / cap, 0.0, 0.0};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setTransform(asTransform(fontToText.then(toScreen)), false);
    painter.setFont(m_font);
    painter.drawText(QPointF(0.0, 0.0), text.text);
    painter.restore();
}

}  // namespace wb::gui
