#include "workbench/gui/GraphicsHitTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace wb::gui {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double TURN = 2.0 * std::numbers::pi;

double distanceToSegment(Vec2 p, Vec2 s, Vec2 e)
{
    const Vec2 d = e - s;
    const double len2 = editor::dot(d, d);
    const double t = len2 > 0.0 ? std::clamp(editor::dot(p - s, d) / len2, 0.0, 1.0) : 0.0;
    return editor::length(p - (s + d * t));
}

// Whether an angle lies on the arc, measured from its start in its own direction.
bool onArc(const ArcGraphic& arc, double angle)
{
    if (std::fabs(arc.sweep) >= TURN)
        return true;
    double from = (angle - arc.start) * (arc.sweep < 0.0 ? -1.0 : 1.0);
    from = std::fmod(from, TURN);
    if (from < 0.0)
        from += TURN;
    return from <= std::fabs(arc.sweep);
}

Vec2 arcPoint(const ArcGraphic& arc, double angle)
{
    return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle)};
}

double distanceToArc(const ArcGraphic& arc, Vec2 p)
{
    const Vec2 d = p - arc.center;
    if (onArc(arc, std::atan2(d.y, d.x)))
        return std::fabs(editor::length(d) - arc.radius);
    return std::min(editor::length(p - arcPoint(arc, arc.start)), editor::length(p - arcPoint(arc, arc.start + arc.sweep)));
}

const std::array<Vec2, 4>& corners(const TextGraphic& t) { return t.corners; }

bool insidePolygon(const Vec2* polygon, std::size_t n, Vec2 p)
{
    bool in = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

bool inBox(const Box& box, Vec2 p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
}

// Liang–Barsky: does the segment pass through the box?
bool segmentMeetsBox(Vec2 s, Vec2 e, const Box& box)
{
    double t0 = 0.0, t1 = 1.0;
    const Vec2 d = e - s;
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {s.x - box.min.x, box.max.x - s.x, s.y - box.min.y, box.max.y - s.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool polylineTouches(const PolylineGraphic& line, const Box& box)
{
    const auto& pts = line.points;
    if (pts.size() == 1)
        return inBox(box, pts[0]);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        if (segmentMeetsBox(pts[i], pts[i + 1], box))
            return true;
    if (line.closed && pts.size() > 2 && segmentMeetsBox(pts.back(), pts.front(), box))
        return true;
    return line.filled && pts.size() > 2 && insidePolygon(pts.data(), pts.size(), box.min);
}

bool arcTouches(const ArcGraphic& arc, const Box& box)
{
    // Near enough as a fine polygon: a window corner cuts an arc by less than a pixel's worth.
    const int steps = std::max(8, static_cast<int>(std::fabs(arc.sweep) / TURN * 256));
    Vec2 previous = arcPoint(arc, arc.start);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 next = arcPoint(arc, arc.start + arc.sweep * i / steps);
        if (segmentMeetsBox(previous, next, box))
            return true;
        previous = next;
    }
    return false;
}

bool textTouches(const TextGraphic& text, const Box& box)
{
    const auto c = corners(text);
    for (std::size_t i = 0; i < 4; ++i)
        if (segmentMeetsBox(c[i], c[(i + 1) % 4], box))
            return true;
    return insidePolygon(c.data(), 4, box.min);
}

}  // namespace

double distanceTo(const EntityGraphics& g, Vec2 p)
{
    double best = INF;
    for (const PolylineGraphic& line : g.polylines) {
        const auto& pts = line.points;
        if (line.filled && pts.size() > 2 && insidePolygon(pts.data(), pts.size(), p))
            return 0.0;
        if (pts.size() == 1)
            best = std::min(best, editor::length(p - pts[0]));
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            best = std::min(best, distanceToSegment(p, pts[i], pts[i + 1]));
        if (line.closed && pts.size() > 2)
            best = std::min(best, distanceToSegment(p, pts.back(), pts.front()));
    }
    for (const ArcGraphic& arc : g.arcs)
        best = std::min(best, distanceToArc(arc, p));
    for (const Vec2& dot : g.dots)
        best = std::min(best, editor::length(p - dot));
    for (const TextGraphic& text : g.texts) {
        const auto c = corners(text);
        if (insidePolygon(c.data(), 4, p))
            return 0.0;
        for (std::size_t i = 0; i < 4; ++i)
            best = std::min(best, distanceToSegment(p, c[i], c[(i + 1) % 4]));
    }
    return best;
}

bool liesInside(const EntityGraphics& g, const Box& window)
{
    return g.box && inBox(window, g.box->min) && inBox(window, g.box->max) && !g.empty();
}

bool touches(const EntityGraphics& g, const Box& window)
{
    if (!g.box || g.empty())
        return false;
    if (liesInside(g, window))
        return true;
    return std::any_of(g.polylines.begin(), g.polylines.end(), [&](const auto& l) { return polylineTouches(l, window); }) ||
           std::any_of(g.arcs.begin(), g.arcs.end(), [&](const auto& a) { return arcTouches(a, window); }) ||
           std::any_of(g.dots.begin(), g.dots.end(), [&](const auto& d) { return inBox(window, d); }) ||
           std::any_of(g.texts.begin(), g.texts.end(), [&](const auto& t) { return textTouches(t, window); });
}

}  // namespace wb::gui
