#include "workbench/render/TextLayout.h"

namespace wb::render {

Box Quad::bounds() const
{
    Box box;
    for (const QPointF& p : corners)
        box.add(p);
    return box;
}

bool Quad::contains(const QPointF& p) const
{
    // Inside when on the same side of all four edges (either orientation, for mirrored text).
    int positive = 0, negative = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % 4];
        const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        if (cross > 0)
            ++positive;
        else if (cross < 0)
            ++negative;
    }
    return positive == 0 || negative == 0;
}

Quad mapBox(const QTransform& transform, const Box& box)
{
    return Quad{{transform.map(QPointF(box.left, box.bottom)), transform.map(QPointF(box.right, box.bottom)),
                 transform.map(QPointF(box.right, box.top)), transform.map(QPointF(box.left, box.top))}};
}

Quad mapQuad(const QTransform& transform, const Quad& quad)
{
    Quad out;
    for (std::size_t i = 0; i < 4; ++i)
        out.corners[i] = transform.map(quad.corners[i]);
    return out;
}

void TextLayout::transform(const QTransform& transform)
{
    for (GlyphRun& run : runs) {
        for (PlacedGlyph& placed : run.glyphs)
            placed.transform *= transform;
        run.box = mapQuad(transform, run.box);
    }
    for (Decoration& line : decorations) {
        line.from = transform.map(line.from);
        line.to = transform.map(line.to);
    }
    box = mapQuad(transform, box);
}

}  // namespace wb::render
