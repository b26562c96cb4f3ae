#include "workbench/gui/Graphics.h"

#include <cmath>
#include <numbers>

namespace wb::gui {
namespace {

constexpr double TURN = 2.0 * std::numbers::pi;
// How far glyphs may reach beyond a text's box, in box heights (descenders, accents, Й), so that
// a repaint of the box covers them.
constexpr double TEXT_DESCENT = 0.35;
constexpr double TEXT_ACCENT = 0.3;

// The arc's ends and the points where it crosses the axes through its centre.
void addArcExtremes(const ArcGraphic& arc, Box& box)
{
    const auto at = [&](double a) { return Vec2{arc.center.x + arc.radius * std::cos(a), arc.center.y + arc.radius * std::sin(a)}; };
    box.add(at(arc.start));
    box.add(at(arc.start + arc.sweep));
    const double from = std::min(arc.start, arc.start + arc.sweep), to = std::max(arc.start, arc.start + arc.sweep);
    for (double quarter = std::ceil(from / (TURN / 4.0)) * (TURN / 4.0); quarter <= to; quarter += TURN / 4.0)
        box.add(at(quarter));
}

}  // namespace

std::optional<Box> boxOf(const EntityGraphics& g)
{
    std::optional<Box> box;
    const auto add = [&](Vec2 p) {
        if (box)
            box->add(p);
        else
            box = Box::around(p);
    };
    for (const PolylineGraphic& line : g.polylines)
        for (const Vec2& p : line.points)
            add(p);
    for (const ArcGraphic& arc : g.arcs) {
        add(arc.center + Vec2{arc.radius * std::cos(arc.start), arc.radius * std::sin(arc.start)});
        addArcExtremes(arc, *box);
    }
    for (const Vec2& p : g.dots)
        add(p);
    for (const HatchGraphic& hatch : g.hatches)
        for (const std::vector<Vec2>& loop : hatch.area)
            for (const Vec2& p : loop)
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
