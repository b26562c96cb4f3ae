// Draws graphics onto a QPainter through a view mapping, each part in its colour, linetype and
// lineweight. Anything smaller than a pixel is drawn as a pixel (it is never lost at a small
// scale), and so is a linetype whose pattern repeats within a few pixels drawn continuous; text
// shorter than a few pixels is drawn as a stroke along its line, larger text with its glyphs as
// the renderer lays them out.
#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <optional>
#include <vector>

#include "workbench/gui/Graphics.h"
#include "workbench/gui/ViewMapping.h"
#include "workbench/render/Dashes.h"

class QPainter;

namespace wb::gui {

class Scene;

struct DrawingColors {
    QColor background;
    QColor ink;        // colour 7, and graphics that carry no style
    QColor byExtents;  // entities shown only by their extents
    // Device pixels per millimetre of lineweight; 0 draws every line one pixel wide.
    double lineweightScale = 0.0;
};

class ScenePainter {
public:
    static constexpr double GREEKED_BELOW_PIXELS = 4.0;
    static constexpr double CONTINUOUS_BELOW_PIXELS = 3.0;  // one repeat of a linetype's pattern
    static constexpr double TONE_BELOW_PIXELS = 2.0;        // lines of a hatch pattern this close

    // The scene lays out the glyphs of texts drawn large enough to read.
    ScenePainter(const ViewMapping& mapping, const Scene& scene);

    // Clears `area` (screen pixels) and draws the part of the scene that falls into it.
    void paintArea(QPainter& painter, const QRect& area, const DrawingColors& colors);
    // Lays out the glyphs of every text painting `area` would lay out: then parts of it may be
    // painted by several threads at once, each with a painter of its own.
    void layOutTextsIn(const QRect& area);
    // One entity's graphics in the painter's current pen (highlighting, rubber-band copies).
    void paintGraphics(QPainter& painter, const EntityGraphics& graphics);
    // One entity's graphics in their own styles.
    void paintStyled(QPainter& painter, const EntityGraphics& graphics, const DrawingColors& colors);

private:
    struct Counts {
        std::uint32_t polylines, arcs, dots, texts, hatches;
    };
    void paintRange(QPainter& painter, const EntityGraphics& g, Counts from, Counts to);
    // A layout's paper (in the background colour) with its shadow, on a ground of its own.
    void paintSheet(QPainter& painter, const QRect& area, const Box& sheet, const DrawingColors& colors);
    // Model space seen through a viewport, inside its outline.
    void paintView(QPainter& painter, const ViewGraphic& view, const DrawingColors& colors);
    void useStyle(QPainter& painter, const render::DrawStyle& style, const DrawingColors& colors);
    // After something else set the painter's pen or brush.
    void forgetPen();
    void paintPolyline(QPainter& painter, const PolylineGraphic& line);
    void paintArc(QPainter& painter, const ArcGraphic& arc);
    void paintText(QPainter& painter, const TextGraphic& text);
    bool greeked(const TextGraphic& text) const { return text.height() * m_mapping.scale < GREEKED_BELOW_PIXELS; }
    void layOutTexts(const EntityGraphics& graphics);
    void paintHatch(QPainter& painter, const HatchGraphic& hatch);
    // The hatch's area as a path on the screen, islands open.
    QPainterPath hatchArea(const HatchGraphic& hatch) const;
    // The buffer's points as a line, dashed when a pattern is in use.
    void strokeBuffer(QPainter& painter, bool closed);

    ViewMapping m_mapping;
    const Scene& m_scene;
    QTransform m_toScreen;
    QPolygonF m_buffer;
    QColor m_background;           // what a wipeout paints
    std::vector<double> m_dashes;  // the pattern in use in pixels; empty: continuous
    // The style the painter's pen and brush were last set to, while nothing else has set them.
    std::optional<render::DrawStyle> m_penStyle;
    QColor m_penInk;
    double m_penLineweightScale = 0.0;
    std::vector<double> m_penDashes;
    bool m_brushCleared = false;  // styles in use: the brush is empty, SOLIDs fill with m_fill
    QColor m_fill;
    render::DashedLine m_dashed;
    std::vector<QLineF> m_hatchLines;
};

}  // namespace wb::gui
