// What the view draws of one entity of the space: lines, arcs, points and text lines in world
// coordinates, with blocks already placed, plus the entity's grips and the box around it all.
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "workbench/editor/Geometry.h"

namespace wb::gui {

using editor::Affine2;
using editor::Box;
using editor::Vec2;

struct PolylineGraphic {
    std::vector<Vec2> points;
    bool closed = false;
    bool filled = false;  // SOLID and TRACE
};

// A circle when the sweep is a whole turn; the sweep is negative for a mirrored arc.
struct ArcGraphic {
    Vec2 center;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
};

// One line of text until the text layout of the renderer draws it: `place` maps the line's own
// space (x along the baseline, y up, drawing units, the start of the baseline at 0,0) to the
// world; the line fills width × height there.
struct TextGraphic {
    QString text;
    Affine2 place;
    double width = 0.0;
    double height = 0.0;
};

struct EntityGraphics {
    std::vector<PolylineGraphic> polylines;
    std::vector<ArcGraphic> arcs;
    std::vector<Vec2> dots;
    std::vector<TextGraphic> texts;
    std::vector<Vec2> grips;
    std::optional<Box> box;
    // Drawn from its extents only: a type the view does not know how to draw.
    bool byExtents = false;

    bool empty() const { return polylines.empty() && arcs.empty() && dots.empty() && texts.empty(); }
};

// The box of everything in the graphics as drawn, recomputed from the primitives (texts with
// room for descenders and accents).
std::optional<Box> boxOf(const EntityGraphics& graphics);

}  // namespace wb::gui
