// A painter that records what it was asked to draw: each glyph run with its font, characters,
// box and strokes, and each decoration line. Layout tests read the records, not pixels.
#pragma once
#include <string>
#include <vector>

#include "workbench/render/TextPainter.h"

struct RecordedRun {
    std::string font;
    std::u32string text;
    wb::render::Quad box;
    std::vector<wb::render::Stroke> strokes;
    std::vector<QTransform> glyphTransforms;
};

class RecordingPainter : public wb::render::TextPainter {
public:
    void glyphRun(const wb::render::GlyphRun& run) override;
    void decoration(const wb::render::Decoration& line) override { lines.push_back(line); }

    // All characters drawn, in order, and the lines of one kind.
    std::u32string text() const;
    std::vector<wb::render::Decoration> linesOf(wb::render::Decoration::Kind kind) const;

    std::vector<RecordedRun> runs;
    std::vector<wb::render::Decoration> lines;
};

// Records a whole layout.
RecordingPainter record(const wb::render::TextLayout& layout);
