#include "workbench/gui/Graphics.h"

#include "workbench/geom/Extents.h"

namespace wb::gui {
namespace {

// How far glyphs may reach beyond a text's box, in box heights (descenders, accents, Й), so that
// a repaint of the box covers them.
constexpr double TEXT_DESCENT = 0.35;
constexpr double TEXT_ACCENT = 0.3;

}  // namespace

std::optional<Box> boxOf(const EntityGraphics& g)
{
    std::optional<Box> box;
    const auto add = [&](Vec2 p) { geom::grow(box, p); };
    for (const PolylineGraphic& line : g.polylines)
        for (const Vec2& p : line.points)
            add(p);
    for (const ArcGraphic& arc : g.arcs)
        geom::grow(box, geom::extentsOf(arc));
    for (const Vec2& p : g.dots)
        add(p);
    for (const HatchGraphic& hatch : g.hatches)
        for (const std::vector<Vec2>& loop : hatch.area)
            for (const Vec2& p : loop)
                add(p);
    for (const auto& view : g.views)
        for (const Vec2& p : view->clip)
            add(p);
    // Glyphs reach below the baseline (descenders) and above the capitals (accents, Й).
    for (const TextGraphic& text : g.texts) {
        const Vec2 up = text.corners[3] - text.corners[0];
        for (const Vec2& bottom : {text.corners[0], text.corners[1]})
            add(bottom - up * TEXT_DESCENT);
        for (const Vec2& top : {text.corners[2], text.corners[3]})
            add(top + up * TEXT_ACCENT);
    }
    return box;
}

}  // namespace wb::gui
