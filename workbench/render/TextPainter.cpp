#include "workbench/render/TextPainter.h"

namespace wb::render {

void paintText(const TextLayout& layout, TextPainter& painter)
{
    for (const GlyphRun& run : layout.runs)
        painter.glyphRun(run);
    for (const Decoration& line : layout.decorations)
        painter.decoration(line);
}

std::vector<Stroke> strokesOf(const GlyphRun& run)
{
    std::vector<Stroke> strokes;
    for (const PlacedGlyph& placed : run.glyphs)
        for (const Stroke& stroke : placed.glyph->strokes) {
            Stroke& out = strokes.emplace_back();
            out.reserve(stroke.size());
            for (const QPointF& p : stroke)
                out.push_back(placed.transform.map(p));
        }
    return strokes;
}

}  // namespace wb::render
