// A hatch as the drawing keeps it: boundary loops of curves, the hatch style that decides which
// loops are islands, a solid, pattern or gradient fill. The pattern's lines come with the hatch
// itself (already turned and scaled): each family a line through a base point at an angle,
// repeated at an offset, dashed or continuous.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "workbench/geom/Curve.h"

namespace wb::geom {

enum class HatchStyle {
    Normal = 0,   // alternate: an island is left open, an island in it filled again, …
    Outer = 1,    // only the outermost area: islands stay open, what lies in them too
    Ignore = 2,   // islands are ignored: the outermost loop filled whole
};

struct HatchLine {
    double angle = 0.0;  // radians
    Vec2 base;
    Vec2 offset;                // from one line of the family to the next
    std::vector<double> dashes;  // > 0 a dash, < 0 a gap, 0 a dot; empty: continuous
};

struct HatchGradient {
    bool spherical = false;     // drawn from the centre out, else along the angle
    bool mirrored = false;      // a cylinder: the first colour on both sides, the second between
    double angle = 0.0;         // radians
    std::uint32_t first = 0;    // 0xRRGGBB
    std::uint32_t second = 0xFFFFFF;
};

struct Hatch {
    std::vector<std::vector<Curve>> loops;
    HatchStyle style = HatchStyle::Normal;
    bool solid = false;
    std::vector<HatchLine> lines;
    std::optional<HatchGradient> gradient;
};

// The loops as closed polygons, their curves flattened within `tolerance`.
std::vector<std::vector<Vec2>> hatchPolygons(const Hatch& hatch, double tolerance);

// The polygons that bound the filled area by the hatch style; filled by the even-odd rule they
// leave the islands open.
std::vector<std::vector<Vec2>> filledPolygons(const std::vector<std::vector<Vec2>>& polygons, HatchStyle style);

struct PatternStrokes {
    std::vector<Segment> dashes;
    std::vector<Vec2> dots;
    bool complete = true;      // false: more than the limit, left out
    double spacing = 0.0;      // the closest two lines of a family lie
};

// The pattern's lines cut to the inside of `polygons` (even-odd) and into their dashes; at most
// `limit` dashes and dots.
PatternStrokes patternStrokes(const std::vector<std::vector<Vec2>>& polygons, const std::vector<HatchLine>& lines,
                              std::size_t limit);

}  // namespace wb::geom
