// What the view draws of one entity of the space: lines, arcs, points and text lines in world
// coordinates, with blocks already placed, plus the entity's grips and the box around it all.
// The shapes they are painted from, kept beside them, are what hit tests measure.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/dbid.h"

#include "workbench/geom/Affine.h"
#include "workbench/geom/Box.h"
#include "workbench/geom/Curve.h"
#include "workbench/geom/Shape.h"
#include "workbench/render/DrawingStyles.h"

namespace wb::render {
struct TextLayout;
}

namespace wb::gui {

using geom::Affine2;
using geom::Box;
using geom::Vec2;

struct PolylineGraphic {
    std::vector<Vec2> points;
    bool closed = false;
    bool filled = false;  // SOLID and TRACE
    bool masks = false;   // a wipeout: filled with the background, hiding what was drawn before
};

// A circle when the sweep is a whole turn; the sweep is negative for a mirrored arc.
using ArcGraphic = geom::Arc;

// A text entity (TEXT, ATTDEF, ATTRIB, MTEXT, a dimension's own text) as the renderer lays it
// out: its box in the world, and the glyphs, laid out when the text is first drawn large enough
// to read (until then it is drawn as a stroke through its box).
struct TextGraphic {
    AcDbObjectId entity;
    bool showsValue = false;  // a constant attribute definition of a referenced block shows its value
    Affine2 toWorld;          // the entity's block → the world
    std::array<Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left of the text's box
    mutable std::shared_ptr<const render::TextLayout> layout;  // in world coordinates
    mutable bool laidOut = false;  // layout is what laying it out gave (null: nothing to draw)

    double height() const { return geom::length(corners[3] - corners[0]); }
};

// A hatch in world coordinates: the area it covers (loops filled by the even-odd rule, so that
// its islands stay open) and the strokes of its pattern cut to that area.
struct HatchGraphic {
    struct Gradient {
        bool spherical = false;
        bool mirrored = false;
        double angle = 0.0;
        std::uint32_t first = 0, second = 0;  // 0xRRGGBB
    };
    std::vector<std::vector<Vec2>> area;
    bool solid = false;
    std::optional<Gradient> gradient;
    std::vector<Vec2> dashes;  // from, to of each dash
    std::vector<Vec2> dots;
    double spacing = 0.0;      // between the closest lines of the pattern, in world units
    bool tone = false;         // a pattern too dense to stroke, drawn as a tone of its colour
};

// From these counts of primitives on, the graphics are drawn in `style` (up to the next span).
struct StyleSpan {
    std::uint32_t polylines = 0, arcs = 0, dots = 0, texts = 0, hatches = 0;
    render::DrawStyle style;
};

struct ViewGraphic;

struct EntityGraphics {
    std::vector<PolylineGraphic> polylines;
    std::vector<ArcGraphic> arcs;
    std::vector<Vec2> dots;
    std::vector<TextGraphic> texts;
    std::vector<HatchGraphic> hatches;
    std::vector<std::shared_ptr<const ViewGraphic>> views;  // a paper-space viewport's model space
    std::vector<geom::Shape> shapes;  // in world coordinates; text as its filled box
    std::vector<Vec2> grips;
    std::vector<StyleSpan> styles;  // none: all in the foreground colour
    std::optional<Box> box;
    // Drawn from its extents only: a type the view does not know how to draw.
    bool byExtents = false;

    bool empty() const
    {
        return polylines.empty() && arcs.empty() && dots.empty() && texts.empty() && hatches.empty() && views.empty();
    }
};

// Model space as a viewport shows it on the sheet: the graphics placed there, painted only
// inside `clip` (the viewport's outline on the sheet).
struct ViewGraphic {
    std::vector<Vec2> clip;
    EntityGraphics inside;
};

// The box of everything in the graphics as drawn, recomputed from the primitives (texts with
// room for descenders and accents).
std::optional<Box> boxOf(const EntityGraphics& graphics);

}  // namespace wb::gui
