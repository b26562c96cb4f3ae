// One character as a font draws it, in text heights: the capitals of the font are 1 high and
// the pen starts at the origin on the baseline.
#pragma once
#include <QPainterPath>
#include <QPointF>
#include <vector>

#include "workbench/render/Box.h"

namespace wb::render {

using Stroke = std::vector<QPointF>;

struct Glyph {
    std::vector<Stroke> strokes;  // stroke fonts (SHX, LFF): open polylines
    QPainterPath outline;         // outline fonts (TrueType): filled, y up
    QPointF advance;              // where the pen stands after the character
    Box ink;                      // bounds of what the glyph draws; empty for a blank

    bool isOutline() const { return !outline.isEmpty(); }
};

// The bounds of strokes or outline, filled in once the glyph is complete.
void computeInk(Glyph& glyph);

}  // namespace wb::render
