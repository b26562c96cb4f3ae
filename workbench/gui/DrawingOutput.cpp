#include "workbench/gui/DrawingOutput.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "workbench/gui/Scene.h"
#include "workbench/render/ViewWindow.h"

namespace wb::gui {
namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr int PDF_RESOLUTION = 1200;  // dots per inch of the page's coordinates
constexpr int SVG_RESOLUTION = 96;

}  // namespace

Box outputWindow(const Scene& scene, const std::optional<Box>& window)
{
    if (window)
        return *window;
    render::Box extents;
    if (const std::optional<Box> box = scene.extents()) {
        extents.add(QPointF(box->min.x, box->min.y));
        extents.add(QPointF(box->max.x, box->max.y));
    }
    const render::Box around = render::windowAround(extents);
    return {{around.left, around.bottom}, {around.right, around.top}};
}

DrawingColors colorsOn(const QColor& background)
{
    const bool light = background.lightness() >= 128;
    return {background, light ? QColor(Qt::black) : QColor(Qt::white), QColor(140, 140, 140), 0.0};
}

void paintSceneInto(QPainter& painter, const QRectF& area, const Scene& scene, const Box& shown,
                    const DrawingColors& colors)
{
    const double width = std::max(shown.max.x - shown.min.x, 1e-9);
    const double height = std::max(shown.max.y - shown.min.y, 1e-9);
    const double scale = std::min(area.width() / width, area.height() / height);
    const Vec2 centre{(shown.min.x + shown.max.x) / 2.0, (shown.min.y + shown.max.y) / 2.0};
    // The mapping's screen starts at the area's corner.
    const QSize size(static_cast<int>(std::ceil(area.width())), static_cast<int>(std::ceil(area.height())));
    const ViewMapping mapping{{centre.x + (size.width() - area.width()) / 2.0 / scale,
                               centre.y - (size.height() - area.height()) / 2.0 / scale},
                              scale, size};
    painter.save();
    painter.translate(area.topLeft());
    ScenePainter(mapping, scene).paintArea(painter, QRect(QPoint(0, 0), size), colors);
    painter.restore();
}

QImage sceneImage(const Scene& scene, const Box& shown, const QSize& size, const QColor& background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawingColors colors = colorsOn(background);
    // On an image as on the screen: lineweights when the drawing shows them, at 96 pixels an inch.
    if (scene.lineweightsShown())
        colors.lineweightScale = SVG_RESOLUTION / MM_PER_INCH;
    paintSceneInto(painter, QRectF(QPointF(0, 0), QSizeF(size)), scene, shown, colors);
    painter.end();
    return image;
}

bool writeScenePdf(const Scene& scene, const Box& shown, const QSizeF& pageMillimetres, const QString& path,
                   const QColor& background)
{
    QPdfWriter pdf(path);
    pdf.setResolution(PDF_RESOLUTION);
    pdf.setPageSize(QPageSize(pageMillimetres, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setCreator("Zendry");
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    DrawingColors colors = colorsOn(background);
    colors.lineweightScale = PDF_RESOLUTION / MM_PER_INCH;
    const QRectF page(0, 0, pdf.width(), pdf.height());
    painter.fillRect(page, background);
    paintSceneInto(painter, page, scene, shown, colors);
    return painter.end();
}

bool writeSceneSvg(const Scene& scene, const Box& shown, const QSize& size, const QString& path,
                   const QColor& background)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(SVG_RESOLUTION);
    svg.setTitle("Zendry");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    DrawingColors colors = colorsOn(background);
    colors.lineweightScale = SVG_RESOLUTION / MM_PER_INCH;
    paintSceneInto(painter, QRectF(QPointF(0, 0), QSizeF(size)), scene, shown, colors);
    return painter.end();
}

}  // namespace wb::gui
