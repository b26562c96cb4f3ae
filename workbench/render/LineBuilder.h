// Lays characters out along one baseline, left to right from x = 0 (the baseline at y = 0), in
// drawing units: glyphs at the pen, the pen moved by each glyph's advance (SHX shapes may move
// it up or down too), width factor, obliquing and tracking applied, and overline, underline and
// strike-through drawn as segments along the characters that carry them.
#pragma once
#include <vector>

#include "workbench/render/MTextDocument.h"
#include "workbench/render/TextLayout.h"

namespace wb::render {

struct RunStyle {
    const Font* font = nullptr;
    double height = 1.0;      // drawing units
    double widthFactor = 1.0;
    double obliqueTan = 0.0;  // tangent of the obliquing angle
    double tracking = 1.0;
    Colour colour;
};

class LineBuilder {
public:
    // `keepGlyphs` false: only the pen and the ink are followed, for a text's box alone.
    explicit LineBuilder(bool keepGlyphs = true) : m_keepGlyphs(keepGlyphs) {}

    // Appends characters; `raise` lifts their baseline (alignment of smaller text in a line).
    void append(const std::vector<TextItem>& items, const RunStyle& style, double raise = 0.0);
    // Appends a stacked fraction or tolerance, its parts at 70 % of the height.
    void appendStack(const std::vector<TextItem>& upper, const std::vector<TextItem>& lower,
                     MTextFragment::Stack kind, const RunStyle& style, double raise = 0.0);

    double penX() const { return m_penX; }
    // The right end of what was drawn; the pen where nothing was.
    double inkRight() const { return m_ink.empty ? m_penX : std::max(m_ink.right, 0.0); }
    const Box& ink() const { return m_ink; }

    // The line carried into drawing coordinates; the builder is left empty.
    TextLayout take(const QTransform& toDrawing);

private:
    void place(const TextItem& item, const RunStyle& style, double raise);
    void extendDecoration(Decoration::Kind kind, double y, double from, double to, const RunStyle& style);

    bool m_keepGlyphs = true;
    double m_penX = 0.0;
    double m_penY = 0.0;
    Box m_ink;
    std::vector<GlyphRun> m_runs;
    std::vector<Decoration> m_decorations;
};

}  // namespace wb::render
