#include "workbench/render/Bulge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/geom/Curve.h"

namespace wb::render {

std::vector<QPointF> arcPoints(const QPointF& from, const QPointF& to, double bulge)
{
    const std::optional<geom::Arc> arc = geom::arcOfBulge({from.x(), from.y()}, {to.x(), to.y()}, bulge);
    if (!arc)
        return {to};
    // Glyph strokes are small: a step of a 32nd of a turn is smooth at any size text is read at.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(arc->sweep) / (std::numbers::pi / 16))));
    std::vector<QPointF> points;
    points.reserve(steps);
    for (int i = 1; i < steps; ++i) {
        const geom::Vec2 p = arc->pointAt(arc->start + arc->sweep * i / steps);
        points.emplace_back(p.x, p.y);
    }
    points.push_back(to);
    return points;
}

}  // namespace wb::render
