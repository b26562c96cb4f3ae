#include "workbench/gui/DrawingView.h"

#include <QSettings>

#include <QKeyEvent>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "workbench/gui/DrawingOutput.h"
#include "workbench/gui/Scene.h"
#include "workbench/render/SideBySide.h"

namespace wb::gui {
namespace {

// A pan by arrow key moves the view by this part of its size.
constexpr double ARROW_PAN = 0.125;
// Lines may spill this far beyond the box of their points (pen width, antialiased text).
constexpr int SPILL_PIXELS = 2;
constexpr int UCS_ICON_PIXELS = 36;
// A large area of a large scene is drawn by up to this many threads, in bands of at least this
// many rows.
constexpr int MAX_BANDS = 8;
constexpr int MIN_BAND_PIXELS = 64;
constexpr std::size_t BANDS_FROM_ENTITIES = 20000;

// Areas that overlap are drawn as the one rectangle around them when that is no larger than the
// two apart: a text's old and new boxes mostly cover each other, and what lies under both would
// be drawn twice.
std::vector<QRect> mergedAreas(std::vector<QRect> areas)
{
    const auto size = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                const QRect both = areas[i] | areas[j];
                if (areas[i].intersects(areas[j]) && size(both) <= size(areas[i]) + size(areas[j])) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    return areas;
}

const QColor HIGHLIGHT(120, 190, 255);
const QColor GRIP(30, 110, 255);
const QColor WINDOW_SELECT(60, 120, 255);
const QColor CROSSING_SELECT(60, 200, 90);

bool wholePixels(double v) { return std::fabs(v - std::round(v)) < 1e-6; }

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    // Dark by default, as CAD users expect; the user's setting may ask for another background.
    const QColor background(QSettings().value(QStringLiteral("view/background"), QStringLiteral("#212830")).toString());
    m_colors = colorsOn(background.isValid() ? background : QColor(33, 40, 48));
}

void DrawingView::setLineweights(bool shown)
{
    // On the screen a lineweight is as wide as it would be on a sheet at the screen's resolution.
    m_colors.lineweightScale = shown ? logicalDpiX() / 25.4 : 0.0;
    redrawAll();
}

void DrawingView::setScene(const Scene* scene)
{
    m_scene = scene;
    redrawAll();
}

void DrawingView::setColors(const DrawingColors& colors)
{
    m_colors = colors;
    redrawAll();
}

void DrawingView::setView(Vec2 center, double height)
{
    const double shownHeight = height > 0.0 && std::isfinite(height) ? height : m_height;
    if (center.x == m_center.x && center.y == m_center.y && shownHeight == m_height)
        return;
    m_center = center;
    m_height = shownHeight;
    invalidate(rect());
}

double DrawingView::scale() const { return std::max(1, height()) / m_height; }

ViewMapping DrawingView::mapping() const
{
    const qreal ratio = devicePixelRatioF();
    return {m_center, scale() * ratio, QSize(qRound(width() * ratio), qRound(height() * ratio))};
}

void DrawingView::panByPixels(QPoint delta)
{
    m_center = {m_center.x - delta.x() / scale(), m_center.y + delta.y() / scale()};
    update();
    emit viewChanged();
}

void DrawingView::zoomAt(QPointF screen, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    const Vec2 fixed = screenMapping().toWorld(screen);
    m_height /= factor;
    // The point under the cursor stays where it is.
    m_center = {fixed.x - (screen.x() - width() / 2.0) / scale(), fixed.y + (screen.y() - height() / 2.0) / scale()};
    update();
    emit viewChanged();
}

void DrawingView::redrawAll()
{
    m_imageMapping.reset();
    invalidate(rect());
}

void DrawingView::invalidate(const QRect& area)
{
    m_unpainted += area;
    update(area);
}

void DrawingView::paintNow()
{
    if (!m_unpainted.isEmpty())
        repaint(m_unpainted);
}

void DrawingView::redrawBoxes(const std::vector<Box>& world)
{
    if (!m_imageMapping || !(*m_imageMapping == mapping())) {
        redrawAll();
        return;
    }
    const QRect image(QPoint(0, 0), m_imageMapping->size);
    std::vector<QRect> areas;
    for (const Box& box : world) {
        const QRect area = m_imageMapping->boxToScreen(box)
                               .toAlignedRect()
                               .adjusted(-SPILL_PIXELS, -SPILL_PIXELS, SPILL_PIXELS, SPILL_PIXELS)
                               .intersected(image);
        if (!area.isEmpty())
            areas.push_back(area);
    }
    for (const QRect& area : mergedAreas(std::move(areas))) {
        drawImageArea(area);
        const qreal ratio = devicePixelRatioF();
        invalidate(QRectF(area.topLeft() / ratio, area.size() / ratio).toAlignedRect());
    }
}

void DrawingView::setHighlighted(std::vector<AcDbObjectId> ids)
{
    if (ids == m_highlighted)
        return;
    m_highlighted = std::move(ids);
    invalidate(rect());
}

void DrawingView::setPickBox(int halfPixels, bool shown)
{
    if (std::max(0, halfPixels) == m_pickBox && shown == m_pickBoxShown)
        return;
    m_pickBox = std::max(0, halfPixels);
    m_pickBoxShown = shown;
    update();
}

Vec2 DrawingView::pointAt(QPointF screen) const
{
    const Vec2 p = screenMapping().toWorld(screen);
    if (!m_ortho || !m_base)
        return p;
    const Vec2 d = p - *m_base;
    return std::fabs(d.x) >= std::fabs(d.y) ? Vec2{p.x, m_base->y} : Vec2{m_base->x, p.y};
}

double DrawingView::pickAperture() const { return m_pickBox / scale(); }

void DrawingView::drawImageArea(const QRect& area)
{
    const int bands = std::min({static_cast<int>(std::thread::hardware_concurrency()), MAX_BANDS,
                                area.height() / MIN_BAND_PIXELS});
    if (!m_scene || bands < 2 || m_scene->liveCount() < BANDS_FROM_ENTITIES) {
        QPainter painter(&m_image);
        painter.setTransform(QTransform());
        if (m_scene)
            ScenePainter(*m_imageMapping, *m_scene).paintArea(painter, area, m_colors);
        else
            painter.fillRect(area, m_colors.background);
        return;
    }
    // A large area of many entities is drawn in bands side by side, each by a thread into its
    // rows of the image; the texts' glyphs are laid out first, here.
    ScenePainter(*m_imageMapping, *m_scene).layOutTextsIn(area);
    uchar* const rows = m_image.bits();
    const qsizetype perRow = m_image.bytesPerLine();
    const auto paintBand = [&](int band) {
        const int top = area.top() + area.height() * band / bands;
        const int bottom = area.top() + area.height() * (band + 1) / bands;
        QImage part(rows + top * perRow, m_image.width(), bottom - top, perRow, m_image.format());
        QPainter painter(&part);
        painter.setTransform(QTransform::fromTranslate(0, -top));
        ScenePainter(*m_imageMapping, *m_scene).paintArea(painter, QRect(area.left(), top, area.width(), bottom - top),
                                                          m_colors);
    };
    render::sideBySide(static_cast<unsigned>(bands), paintBand);
}

void DrawingView::bringImageUpToDate()
{
    const ViewMapping now = mapping();
    if (m_image.size() != now.size) {
        m_image = QImage(now.size, QImage::Format_ARGB32_Premultiplied);
        m_imageMapping.reset();
    }
    if (m_imageMapping && *m_imageMapping == now)
        return;
    const QRect whole(QPoint(0, 0), now.size);
    const bool sameScale = m_imageMapping && m_imageMapping->scale == now.scale && m_imageMapping->size == now.size;
    const double dx = sameScale ? (m_imageMapping->center.x - now.center.x) * now.scale : 0.0;
    const double dy = sameScale ? (now.center.y - m_imageMapping->center.y) * now.scale : 0.0;
    const QPoint shift(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
    if (!sameScale || !wholePixels(dx) || !wholePixels(dy) || std::abs(shift.x()) >= now.size.width() ||
        std::abs(shift.y()) >= now.size.height()) {
        m_imageMapping = now;
        drawImageArea(whole);
        return;
    }
    // A pan: what was drawn moves along, only the uncovered strips are drawn.
    QImage moved(now.size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&moved);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(shift, m_image);
    }
    m_image = std::move(moved);
    m_imageMapping = now;
    const int w = now.size.width(), h = now.size.height();
    if (shift.x() > 0)
        drawImageArea(QRect(0, 0, shift.x(), h));
    else if (shift.x() < 0)
        drawImageArea(QRect(w + shift.x(), 0, -shift.x(), h));
    if (shift.y() > 0)
        drawImageArea(QRect(0, 0, w, shift.y()));
    else if (shift.y() < 0)
        drawImageArea(QRect(0, h + shift.y(), w, -shift.y()));
}

void DrawingView::paintEvent(QPaintEvent* event)
{
    m_unpainted -= event->region();
    bringImageUpToDate();
    QPainter painter(this);
    m_image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), m_image);
    paintOverlays(painter, event->region());
}

void DrawingView::paintOverlays(QPainter& painter, const QRegion& area)
{
    paintHighlight(painter);
    const ViewMapping view = screenMapping();
    if (m_base && m_cursorInside) {
        QPen band(m_colors.ink, 0.0);
        band.setCosmetic(true);
        painter.setPen(band);
        painter.drawLine(view.toScreen(*m_base), view.toScreen(m_snap ? m_snap->at : cursorWorld()));
    }
    if (m_windowStart && m_cursorInside) {
        const QPointF from = view.toScreen(*m_windowStart);
        // Left to right selects what is wholly inside; right to left what the window crosses.
        const bool crossing = m_cursor.x() < from.x();
        const QColor colour = crossing ? CROSSING_SELECT : WINDOW_SELECT;
        QPen edge(colour, 0.0, crossing ? Qt::DashLine : Qt::SolidLine);
        edge.setCosmetic(true);
        painter.setPen(edge);
        QColor fill = colour;
        fill.setAlpha(50);
        painter.setBrush(fill);
        painter.drawRect(QRectF(from, m_cursor).normalized());
        painter.setBrush(Qt::NoBrush);
    }
    // Its two letters are shaped each time they are drawn: not for a paint that misses them.
    if (area.intersects(ucsIconArea()))
        paintUcsIcon(painter);
    paintCursor(painter);
    if (m_snap && m_cursorInside)
        paintSnapMarker(painter, view.toScreen(m_snap->at), *m_snap, m_colors.ink, m_colors.background);
}

void DrawingView::setSnapMarker(std::optional<SnapMarker> marker)
{
    const bool same = marker.has_value() == m_snap.has_value() &&
                      (!marker || (marker->at == m_snap->at && marker->mode == m_snap->mode));
    m_snap = std::move(marker);
    if (!same)
        update();
}

std::optional<Vec2> DrawingView::gripAt(QPointF screen) const
{
    if (!m_scene || m_highlighted.size() > static_cast<std::size_t>(GRIPS_UP_TO))
        return std::nullopt;
    const ViewMapping view = screenMapping();
    for (AcDbObjectId id : m_highlighted)
        if (const Scene::Item* item = m_scene->find(id))
            for (const Vec2& grip : item->graphics.grips) {
                const QPointF at = view.toScreen(grip);
                if (std::fabs(at.x() - screen.x()) <= GRIP_HALF_PIXELS && std::fabs(at.y() - screen.y()) <= GRIP_HALF_PIXELS)
                    return grip;
            }
    return std::nullopt;
}

void DrawingView::paintHighlight(QPainter& painter)
{
    if (!m_scene || m_highlighted.empty())
        return;
    const ViewMapping view = screenMapping();
    ScenePainter draw(view, *m_scene);
    QPen dashed(HIGHLIGHT, 0.0, Qt::DashLine);
    dashed.setCosmetic(true);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    for (AcDbObjectId id : m_highlighted)
        if (const Scene::Item* item = m_scene->find(id))
            draw.paintGraphics(painter, item->graphics);
    if (m_highlighted.size() > static_cast<std::size_t>(GRIPS_UP_TO))
        return;
    // Outlined in the ink, so that grips stand out on a light background as on a dark one.
    painter.setPen(QPen(m_colors.ink, 0.0));
    painter.setBrush(GRIP);
    for (AcDbObjectId id : m_highlighted)
        if (const Scene::Item* item = m_scene->find(id))
            for (const Vec2& grip : item->graphics.grips) {
                const QPointF at = view.toScreen(grip);
                painter.drawRect(QRectF(at.x() - GRIP_HALF_PIXELS, at.y() - GRIP_HALF_PIXELS, 2 * GRIP_HALF_PIXELS,
                                        2 * GRIP_HALF_PIXELS));
            }
    painter.setBrush(Qt::NoBrush);
}

void DrawingView::paintCursor(QPainter& painter)
{
    if (!m_cursorInside)
        return;
    QPen pen(m_colors.ink, 0.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QPointF c = m_cursor;
    const double gap = m_pickBoxShown ? m_pickBox : 0.0;
    painter.drawLine(QPointF(0.0, c.y()), QPointF(c.x() - gap, c.y()));
    painter.drawLine(QPointF(c.x() + gap, c.y()), QPointF(width(), c.y()));
    painter.drawLine(QPointF(c.x(), 0.0), QPointF(c.x(), c.y() - gap));
    painter.drawLine(QPointF(c.x(), c.y() + gap), QPointF(c.x(), height()));
    if (m_pickBoxShown)
        painter.drawRect(QRectF(c.x() - gap, c.y() - gap, 2.0 * gap, 2.0 * gap));
}

QRect DrawingView::ucsIconArea() const
{
    // The two arms from their corner 12 pixels in, with room for the letters at their ends.
    constexpr int reach = 12 + UCS_ICON_PIXELS + 24;
    return QRect(0, height() - reach, reach, reach);
}

void DrawingView::paintUcsIcon(QPainter& painter)
{
    QPen pen(m_colors.byExtents, 0.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QPointF origin(12.0, height() - 12.0);
    painter.drawLine(origin, origin + QPointF(UCS_ICON_PIXELS, 0.0));
    painter.drawLine(origin, origin - QPointF(0.0, UCS_ICON_PIXELS));
    painter.drawText(origin + QPointF(UCS_ICON_PIXELS + 3.0, 4.0), QStringLiteral("X"));
    painter.drawText(origin - QPointF(4.0, UCS_ICON_PIXELS + 3.0), QStringLiteral("Y"));
}

QImage DrawingView::snapshot() { return grab().toImage(); }

void DrawingView::resizeEvent(QResizeEvent*)
{
    update();
    emit resized(size());
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    m_cursor = event->position();
    setFocus(Qt::MouseFocusReason);
    switch (event->button()) {
    case Qt::LeftButton: emit pointClicked(pointAt(m_cursor), m_cursor); break;
    case Qt::MiddleButton: m_panFrom = event->position().toPoint(); break;
    case Qt::RightButton: emit rightClicked(pointAt(m_cursor), event->globalPosition().toPoint()); break;
    default: break;
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    m_cursor = event->position();
    m_cursorInside = true;
    if (m_panFrom && (event->buttons() & Qt::MiddleButton)) {
        const QPoint now = event->position().toPoint();
        panByPixels(now - *m_panFrom);
        m_panFrom = now;
    }
    update();
    emit cursorMoved(cursorWorld());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        m_panFrom.reset();
    if (event->button() == Qt::LeftButton)
        emit leftReleased(pointAt(event->position()), event->position());
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(screenMapping().toWorld(event->position()));
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const int notches = delta.y() != 0 ? delta.y() : delta.x();
    if (notches == 0)
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        panByPixels(QPoint(notches * width() / (120 * 8), 0));
    else
        zoomAt(event->position(), std::pow(WHEEL_ZOOM, notches / 120.0));
    event->accept();
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    const int stepX = static_cast<int>(width() * ARROW_PAN), stepY = static_cast<int>(height() * ARROW_PAN);
    switch (event->key()) {
    case Qt::Key_Left: panByPixels({stepX, 0}); return;
    case Qt::Key_Right: panByPixels({-stepX, 0}); return;
    case Qt::Key_Up: panByPixels({0, stepY}); return;
    case Qt::Key_Down: panByPixels({0, -stepY}); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit enterPressed(); return;
    default: break;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint())
        emit typed(event->text());
    else
        QWidget::keyPressEvent(event);
}

void DrawingView::leaveEvent(QEvent*)
{
    m_cursorInside = false;
    update();
}

}  // namespace wb::gui
