#include "workbench/render/Bulge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wb::render {

std::vector<QPointF> arcPoints(const QPointF& from, const QPointF& to, double bulge)
{
    const QPointF chord = to - from;
    const double length = std::hypot(chord.x(), chord.y());
    if (bulge == 0.0 || length == 0.0)
        return {to};
    const double sweep = 4.0 * std::atan(bulge);  // signed, counter-clockwise positive
    const double radius = length / (2.0 * std::sin(std::abs(sweep) / 2.0));
    // The centre lies on the chord's perpendicular: to the left of it for a counter-clockwise arc
    // of less than half a turn (the cosine turns the side over for more).
    const QPointF middle = (from + to) / 2.0;
    const QPointF left(-chord.y() / length, chord.x() / length);
    const double toCentre = radius * std::cos(std::abs(sweep) / 2.0) * (bulge > 0 ? 1.0 : -1.0);
    const QPointF centre = middle + left * toCentre;
    const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 16))));
    std::vector<QPointF> points;
    points.reserve(steps);
    for (int i = 1; i < steps; ++i) {
        const double a = start + sweep * i / steps;
        points.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    points.push_back(to);
    return points;
}

}  // namespace wb::render
