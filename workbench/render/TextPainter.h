// Where laid-out text goes: the screen and PNGs through QPainter, or a recording in tests.
#pragma once
#include "workbench/render/TextLayout.h"

namespace wb::render {

class TextPainter {
public:
    virtual ~TextPainter() = default;
    virtual void glyphRun(const GlyphRun& run) = 0;
    virtual void decoration(const Decoration& line) = 0;
};

// Hands every run and line of a layout to the painter, runs first.
void paintText(const TextLayout& layout, TextPainter& painter);

// A run's strokes in drawing units (stroke fonts; outline glyphs give none).
std::vector<Stroke> strokesOf(const GlyphRun& run);

}  // namespace wb::render
