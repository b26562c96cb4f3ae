// Text laid out in the drawing: what is to be drawn (glyph runs and the lines of overline,
// underline, strike-through and fraction bars) and the rotated box that picking uses. All
// coordinates are drawing units of the block the text lies in.
#pragma once
#include <QPointF>
#include <QTransform>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbench/render/Box.h"
#include "workbench/render/Colour.h"
#include "workbench/render/Font.h"

namespace wb::render {

// A rectangle that may be rotated (or, for mirrored text, flipped): its corners in the order
// bottom-left, bottom-right, top-right, top-left of the text's own direction.
struct Quad {
    std::array<QPointF, 4> corners;

    Box bounds() const;
    bool contains(const QPointF& p) const;
};

// A box of the text's own coordinates carried into the drawing.
Quad mapBox(const QTransform& transform, const Box& box);
Quad mapQuad(const QTransform& transform, const Quad& quad);

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    QTransform transform;  // from the glyph's text heights to drawing units
};

// Consecutive glyphs of one font and colour.
struct GlyphRun {
    const Font* font = nullptr;
    std::u32string text;
    std::vector<PlacedGlyph> glyphs;
    Quad box;
    Colour colour;
};

struct Decoration {
    enum Kind { Overline, Underline, Strike, FractionBar };
    Kind kind = Underline;
    QPointF from, to;
    Colour colour;
};

struct TextLayout {
    std::vector<GlyphRun> runs;
    std::vector<Decoration> decorations;
    Quad box;  // the text's box for picking and extents

    // Carries everything by `transform` (a block reference's placement).
    void transform(const QTransform& transform);
};

}  // namespace wb::render
