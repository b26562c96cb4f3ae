#include "workbench/render/Glyph.h"

namespace wb::render {

void computeInk(Glyph& glyph)
{
    glyph.ink = Box();
    if (glyph.isOutline()) {
        const QRectF bounds = glyph.outline.boundingRect();  // y up: top() is the lowest y
        glyph.ink.add(bounds.topLeft());
        glyph.ink.add(bounds.bottomRight());
        return;
    }
    for (const Stroke& stroke : glyph.strokes)
        for (const QPointF& p : stroke)
            glyph.ink.add(p);
}

}  // namespace wb::render
