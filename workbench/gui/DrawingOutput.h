// A scene drawn onto a page or image, by the painter the window uses: into a QImage, or as
// vectors into a PDF (lineweights at their true width) or SVG file. Used by `zendry --render`.
#pragma once
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "workbench/gui/ScenePainter.h"

class QPainter;

namespace wb::gui {

class Scene;

// The part of the world an output shows: `window` when given, else the scene's extents with a
// small margin.
Box outputWindow(const Scene& scene, const std::optional<Box>& window);

// Colours for drawing on `background`: colour 7 black on a light one, white on a dark one.
DrawingColors colorsOn(const QColor& background);

// Draws `shown` fitted into `area` (device units of the painter), proportions kept and centred.
void paintSceneInto(QPainter& painter, const QRectF& area, const Scene& scene, const Box& shown,
                    const DrawingColors& colors);

QImage sceneImage(const Scene& scene, const Box& shown, const QSize& size, const QColor& background);

// A page of `pageMillimetres` showing `shown`, written to `path`; false when it cannot be written.
bool writeScenePdf(const Scene& scene, const Box& shown, const QSizeF& pageMillimetres, const QString& path,
                   const QColor& background);
bool writeSceneSvg(const Scene& scene, const Box& shown, const QSize& size, const QString& path,
                   const QColor& background);

}  // namespace wb::gui
