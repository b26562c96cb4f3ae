// Runs a shape's definition bytes: vectors, pen up and down, scale, the position stack,
// subshapes, displacements and the three kinds of arcs. Text is drawn horizontally, so a
// command behind code 14 (vertical text only) is skipped together with its operands.
// A damaged definition never runs away: the stack holds four positions, subshapes nest at most
// a few deep and never into themselves, and reading stops at the end of the bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbench/render/Glyph.h"
#include "workbench/render/ShxFile.h"

namespace wb::render {

struct ShapeDrawing {
    std::vector<Stroke> strokes;  // in shape units, from the pen's start
    QPointF end;                  // where the pen stands afterwards
    std::string problem;          // what was wrong with the definition, empty when nothing
};

// Draws shape `number` of `font`, or nullopt when the font has no such shape.
std::optional<ShapeDrawing> drawShape(const ShxFile& font, std::uint32_t number);

}  // namespace wb::render
