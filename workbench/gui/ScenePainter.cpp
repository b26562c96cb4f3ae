#include "workbench/gui/ScenePainter.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/gui/Scene.h"
#include "workbench/render/AciColours.h"
#include "workbench/render/QPainterTextPainter.h"
#include "workbench/render/TextPainter.h"

namespace wb::gui {
namespace {

// The most a curve may stray from the true arc between two points, in pixels.
constexpr double ARC_TOLERANCE_PIXELS = 0.25;
constexpr int MAX_ARC_SEGMENTS = 4096;
// Around a layout's sheet, the ground is this share of the way from the background to the ink,
// its shadow this share.
constexpr double SURROUND_SHARE = 0.25;
constexpr double SHADOW_SHARE = 0.5;
constexpr double SHADOW_PIXELS = 4.0;
// A line zoomed in so far that it would take more dashes than this is drawn continuous.
constexpr std::size_t MAX_DASHES = 100000;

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
    if (const std::optional<Box>& sheet = m_scene.sheet())
        paintSheet(painter, area, *sheet, colors);
    else
        painter.fillRect(area, colors.background);
    forgetPen();
    // A pixel's margin, so lines on the border of the area are drawn whole.
    const Box region = m_mapping.rectToWorld(QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0));
    std::vector<const Scene::Item*> items;
    m_scene.itemsIn(region, items);
    QPen dim(colors.byExtents, 0.0, Qt::DotLine);
    dim.setCosmetic(true);
    for (const Scene::Item* item : items) {
        if (item->graphics.byExtents) {
            painter.setPen(dim);
            painter.setBrush(colors.byExtents);
            forgetPen();
            paintGraphics(painter, item->graphics);
        } else {
            paintStyled(painter, item->graphics, colors);
        }
    }
    painter.restore();
    forgetPen();
}

void ScenePainter::layOutTextsIn(const QRect& area)
{
    const Box region = m_mapping.rectToWorld(QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0));
    std::vector<const Scene::Item*> items;
    m_scene.itemsIn(region, items);
    for (const Scene::Item* item : items)
        layOutTexts(item->graphics);
}

void ScenePainter::layOutTexts(const EntityGraphics& g)
{
    for (const TextGraphic& text : g.texts)
        if (!greeked(text))
            m_scene.layoutOf(text);
    for (const auto& view : g.views)
        layOutTexts(view->inside);
}

void ScenePainter::paintStyled(QPainter& painter, const EntityGraphics& g, const DrawingColors& colors)
{
    m_background = colors.background;
    if (!g.box)
        return;
    const Counts end{static_cast<std::uint32_t>(g.polylines.size()), static_cast<std::uint32_t>(g.arcs.size()),
                     static_cast<std::uint32_t>(g.dots.size()), static_cast<std::uint32_t>(g.texts.size()),
                     static_cast<std::uint32_t>(g.hatches.size())};
    const QRectF onScreen = m_mapping.boxToScreen(*g.box);
    if (onScreen.width() < 1.0 && onScreen.height() < 1.0) {
        useStyle(painter, g.styles.empty() ? render::DrawStyle{} : g.styles.front().style, colors);
        painter.drawPoint(onScreen.center());
        m_dashes.clear();
        return;
    }
    for (const auto& view : g.views)
        paintView(painter, *view, colors);
    if (g.styles.empty()) {
        useStyle(painter, render::DrawStyle{}, colors);
        paintRange(painter, g, {0, 0, 0, 0, 0}, end);
        return;
    }
    for (std::size_t i = 0; i < g.styles.size(); ++i) {
        const StyleSpan& span = g.styles[i];
        const StyleSpan* next = i + 1 < g.styles.size() ? &g.styles[i + 1] : nullptr;
        const Counts to = next ? Counts{next->polylines, next->arcs, next->dots, next->texts, next->hatches} : end;
        useStyle(painter, span.style, colors);
        paintRange(painter, g, {span.polylines, span.arcs, span.dots, span.texts, span.hatches}, to);
    }
    m_dashes.clear();
}

void ScenePainter::paintSheet(QPainter& painter, const QRect& area, const Box& sheet, const DrawingColors& colors)
{
    const auto mix = [&](double share) {
        const QColor a = colors.background, b = colors.ink;
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share, a.greenF() + (b.greenF() - a.greenF()) * share,
                                a.blueF() + (b.blueF() - a.blueF()) * share);
    };
    painter.fillRect(area, mix(SURROUND_SHARE));
    const QRectF paper = m_mapping.boxToScreen(sheet);
    painter.fillRect(paper.translated(SHADOW_PIXELS, SHADOW_PIXELS), mix(SHADOW_SHARE));
    painter.fillRect(paper, colors.background);
    QPen edge(mix(SHADOW_SHARE), 0.0);
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paper);
}

void ScenePainter::paintView(QPainter& painter, const ViewGraphic& view, const DrawingColors& colors)
{
    QPolygonF outline;
    for (const Vec2& p : view.clip)
        outline << m_mapping.toScreen(p);
    QPainterPath clip;
    clip.addPolygon(outline);
    clip.closeSubpath();
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    paintStyled(painter, view.inside, colors);
    painter.restore();
    forgetPen();
}

void ScenePainter::forgetPen()
{
    m_penStyle.reset();
    m_brushCleared = false;
}

void ScenePainter::useStyle(QPainter& painter, const render::DrawStyle& style, const DrawingColors& colors)
{
    // Most entities are drawn in the style of the one before.
    if (m_penStyle && *m_penStyle == style && m_penInk == colors.ink && m_penLineweightScale == colors.lineweightScale) {
        m_dashes = m_penDashes;
        return;
    }
    // Only SOLIDs and TRACEs fill: the brush stays empty, set to their colour for them alone.
    if (!m_brushCleared) {
        painter.setBrush(Qt::NoBrush);
        m_brushCleared = true;
    }
    const QColor colour = render::colourOf(style.colour, colors.ink);
    QPen pen(colour, 0.0);
    pen.setCosmetic(true);
    if (colors.lineweightScale > 0.0) {
        const double width = style.lineweight / 100.0 * colors.lineweightScale;
        if (width > 1.0) {
            pen.setWidthF(width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
    }
    painter.setPen(pen);
    m_fill = colour;
    m_dashes.clear();
    const double toPixels = style.pattern ? style.patternScale * m_mapping.scale : 0.0;
    if (style.pattern && style.pattern->length * toPixels >= CONTINUOUS_BELOW_PIXELS)
        for (double element : style.pattern->elements)
            m_dashes.push_back(element * toPixels);
    m_penStyle = style;
    m_penInk = colors.ink;
    m_penLineweightScale = colors.lineweightScale;
    m_penDashes = m_dashes;
}

void ScenePainter::paintRange(QPainter& painter, const EntityGraphics& g, Counts from, Counts to)
{
    // Hatches first: what lies on them stays seen.
    for (std::uint32_t i = from.hatches; i < to.hatches; ++i)
        paintHatch(painter, g.hatches[i]);
    for (std::uint32_t i = from.polylines; i < to.polylines; ++i)
        paintPolyline(painter, g.polylines[i]);
    for (std::uint32_t i = from.arcs; i < to.arcs; ++i)
        paintArc(painter, g.arcs[i]);
    for (std::uint32_t i = from.dots; i < to.dots; ++i)
        painter.drawPoint(m_mapping.toScreen(g.dots[i]));
    for (std::uint32_t i = from.texts; i < to.texts; ++i)
        paintText(painter, g.texts[i]);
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
    for (const HatchGraphic& hatch : g.hatches) {
        const QBrush brush = painter.brush();
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hatchArea(hatch));
        painter.setBrush(brush);
    }
}

void ScenePainter::paintPolyline(QPainter& painter, const PolylineGraphic& line)
{
    m_buffer.resize(static_cast<qsizetype>(line.points.size()));
    for (std::size_t i = 0; i < line.points.size(); ++i)
        m_buffer[static_cast<qsizetype>(i)] = m_mapping.toScreen(line.points[i]);
    if (line.masks) {
        // Highlighting paints no mask over what it highlights.
        if (m_background.isValid()) {
            QPainterPath area;
            area.addPolygon(m_buffer);
            painter.fillPath(area, m_background);
        }
    } else if (line.filled && m_brushCleared) {
        painter.setBrush(m_fill);
        painter.drawPolygon(m_buffer);
        painter.setBrush(Qt::NoBrush);
    } else if (line.filled) {
        painter.drawPolygon(m_buffer);
    } else if (line.closed && m_dashes.empty() && m_brushCleared) {
        painter.drawPolygon(m_buffer);
    } else if (line.closed && m_dashes.empty()) {
        const QBrush brush = painter.brush();
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(m_buffer);
        painter.setBrush(brush);
    } else {
        strokeBuffer(painter, line.closed);
    }
}

void ScenePainter::strokeBuffer(QPainter& painter, bool closed)
{
    if (m_dashes.empty()) {
        painter.drawPolyline(m_buffer);
        return;
    }
    if (closed && !m_buffer.isEmpty())
        m_buffer.push_back(m_buffer.front());
    m_dashed.clear();
    if (!render::dashPolyline(std::span<const QPointF>(m_buffer.constData(), static_cast<std::size_t>(m_buffer.size())),
                              m_dashes, m_dashed, MAX_DASHES)) {
        painter.drawPolyline(m_buffer);
        return;
    }
    if (!m_dashed.dashes.empty())
        painter.drawLines(m_dashed.dashes.data(), static_cast<int>(m_dashed.dashes.size()));
    if (!m_dashed.dots.empty())
        painter.drawPoints(m_dashed.dots.data(), static_cast<int>(m_dashed.dots.size()));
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
    strokeBuffer(painter, false);
}

QPainterPath ScenePainter::hatchArea(const HatchGraphic& hatch) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const std::vector<Vec2>& loop : hatch.area) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(loop.size()));
        for (const Vec2& p : loop)
            polygon.push_back(m_mapping.toScreen(p));
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

void ScenePainter::paintHatch(QPainter& painter, const HatchGraphic& hatch)
{
    const bool tone = !hatch.solid && (hatch.tone || hatch.spacing * m_mapping.scale < TONE_BELOW_PIXELS);
    if (hatch.solid || tone) {
        const QPainterPath area = hatchArea(hatch);
        QColor colour = painter.pen().color();
        if (hatch.gradient) {
            const HatchGraphic::Gradient& g = *hatch.gradient;
            const QColor first = QColor::fromRgb(static_cast<QRgb>(g.first)), second = QColor::fromRgb(static_cast<QRgb>(g.second));
            const QRectF box = area.boundingRect();
            if (g.spherical) {
                QRadialGradient radial(box.center(), std::max(box.width(), box.height()) / 2.0);
                radial.setColorAt(0.0, second);
                radial.setColorAt(1.0, first);
                painter.fillPath(area, radial);
            } else {
                // Along the angle (screen y runs down), across the whole box.
                const QPointF along(std::cos(g.angle), -std::sin(g.angle));
                const double reach = (std::fabs(along.x()) * box.width() + std::fabs(along.y()) * box.height()) / 2.0;
                QLinearGradient linear(box.center() - along * reach, box.center() + along * reach);
                linear.setColorAt(0.0, first);
                if (g.mirrored) {
                    linear.setColorAt(0.5, second);
                    linear.setColorAt(1.0, first);
                } else {
                    linear.setColorAt(1.0, second);
                }
                painter.fillPath(area, linear);
            }
            return;
        }
        // A pattern too fine to tell its lines apart reads as a tone of its colour.
        if (tone)
            colour.setAlphaF(0.35);
        painter.fillPath(area, colour);
        return;
    }
    m_hatchLines.clear();
    for (std::size_t i = 0; i + 1 < hatch.dashes.size(); i += 2)
        m_hatchLines.emplace_back(m_mapping.toScreen(hatch.dashes[i]), m_mapping.toScreen(hatch.dashes[i + 1]));
    if (!m_hatchLines.empty())
        painter.drawLines(m_hatchLines.data(), static_cast<int>(m_hatchLines.size()));
    for (const Vec2& dot : hatch.dots)
        painter.drawPoint(m_mapping.toScreen(dot));
}

void ScenePainter::paintText(QPainter& painter, const TextGraphic& text)
{
    if (greeked(text)) {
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
