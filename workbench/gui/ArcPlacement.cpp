#include "workbench/gui/ArcPlacement.h"

#include <cmath>
#include <numbers>

namespace wb::gui {
namespace {

constexpr double TURN = 2.0 * std::numbers::pi;
// A squashed circle is drawn with this many segments a turn: smooth at any zoom a drawing
// is looked at, still cheap.
constexpr int SEGMENTS_PER_TURN = 128;

// A map that keeps circles round: its two columns are perpendicular and of the same length.
bool keepsCirclesRound(const Affine2& m)
{
    const double lx = std::hypot(m.a, m.c), ly = std::hypot(m.b, m.d);
    const double tolerance = 1e-9 * std::max(lx, ly);
    return std::fabs(lx - ly) <= tolerance && std::fabs(m.a * m.b + m.c * m.d) <= tolerance * std::max(lx, ly);
}

Vec2 pointOn(const ArcGraphic& arc, double angle)
{
    return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle)};
}

}  // namespace

std::optional<ArcGraphic> arcOfBulge(Vec2 from, Vec2 to, double bulge)
{
    const Vec2 chord = to - from;
    const double length = editor::length(chord);
    if (bulge == 0.0 || !std::isfinite(bulge) || length == 0.0)
        return std::nullopt;
    const double sweep = 4.0 * std::atan(bulge);
    const double radius = length / (2.0 * std::sin(std::fabs(sweep) / 2.0));
    // The centre is on the chord's perpendicular, on the left for a counter-clockwise arc of less
    // than half a turn; the cosine turns the side over for more.
    const Vec2 left{-chord.y / length, chord.x / length};
    const double toCentre = radius * std::cos(std::fabs(sweep) / 2.0) * (bulge > 0.0 ? 1.0 : -1.0);
    const Vec2 center = (from + to) * 0.5 + left * toCentre;
    return ArcGraphic{center, radius, std::atan2(from.y - center.y, from.x - center.x), sweep};
}

void addArc(EntityGraphics& out, const ArcGraphic& arc, const Affine2& toWorld)
{
    if (!(arc.radius > 0.0) || !std::isfinite(arc.radius))
        return;
    if (keepsCirclesRound(toWorld)) {
        const double scale = std::hypot(toWorld.a, toWorld.c);
        const bool mirrored = toWorld.a * toWorld.d - toWorld.b * toWorld.c < 0.0;
        const Vec2 start = toWorld.apply(pointOn(arc, arc.start));
        const Vec2 center = toWorld.apply(arc.center);
        out.arcs.push_back({center, arc.radius * scale, std::atan2(start.y - center.y, start.x - center.x),
                            mirrored ? -arc.sweep : arc.sweep});
        return;
    }
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(arc.sweep) / TURN * SEGMENTS_PER_TURN)));
    PolylineGraphic line;
    line.points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        line.points.push_back(toWorld.apply(pointOn(arc, arc.start + arc.sweep * i / steps)));
    out.polylines.push_back(std::move(line));
}

}  // namespace wb::gui
