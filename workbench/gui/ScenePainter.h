// Draws graphics onto a QPainter through a view mapping. Anything smaller than a pixel is drawn
// as a pixel (it is never lost at a small scale); text shorter than a few pixels is drawn as a
// stroke along its line, larger text with its glyphs as the renderer lays them out.
#pragma once
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include "workbench/gui/Graphics.h"
#include "workbench/gui/ViewMapping.h"

class QPainter;

namespace wb::gui {

class Scene;

struct DrawingColors {
    QColor background;
    QColor ink;
    QColor byExtents;  // entities shown only by their extents
};

class ScenePainter {
public:
    static constexpr double GREEKED_BELOW_PIXELS = 4.0;

    // The scene lays out the glyphs of texts drawn large enough to read.
    ScenePainter(const ViewMapping& mapping, const Scene& scene);

    // Clears `area` (screen pixels) and draws the part of the scene that falls into it.
    void paintArea(QPainter& painter, const QRect& area, const DrawingColors& colors);
    // One entity's graphics in the painter's current pen (highlighting, rubber-band copies).
    void paintGraphics(QPainter& painter, const EntityGraphics& graphics);

private:
    void paintPolyline(QPainter& painter, const PolylineGraphic& line);
    void paintArc(QPainter& painter, const ArcGraphic& arc);
    void paintText(QPainter& painter, const TextGraphic& text);

    ViewMapping m_mapping;
    const Scene& m_scene;
    QTransform m_toScreen;
    QPolygonF m_buffer;
};

}  // namespace wb::gui
