// Placement of single-line text (TEXT, ATTDEF, ATTRIB, dimension text without its block): the
// horizontal modes left, centre, right, aligned, middle and fit, the vertical modes baseline,
// bottom, middle and top, width factor, obliquing, rotation, and the backwards and upside-down
// flags. Left on the baseline hangs from the insertion point; every other mode from the
// alignment point, except aligned and fit, which run from the insertion point to it.
#pragma once
#include <QPointF>
#include <vector>

#include "workbench/render/TextItem.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

enum class HorizontalMode { Left = 0, Centre = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
enum class VerticalMode { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

struct SingleLineText {
    std::vector<TextItem> items;
    const Font* font = nullptr;
    double height = 1.0;
    double widthFactor = 1.0;
    double oblique = 0.0;   // radians
    double rotation = 0.0;  // radians
    HorizontalMode horizontal = HorizontalMode::Left;
    VerticalMode vertical = VerticalMode::Baseline;
    QPointF position;   // insertion point
    QPointF alignment;  // alignment point
    bool backwards = false;
    bool upsideDown = false;
    Colour colour;
};

TextLayout layoutSingleLine(const SingleLineText& text);
// The box `layoutSingleLine` gives, without keeping the glyphs (extents of many texts).
Quad singleLineBox(const SingleLineText& text);

}  // namespace wb::render
