#include "workbench/render/Dashes.h"

#include <cmath>

namespace wb::render {

bool dashPolyline(std::span<const QPointF> points, std::span<const double> elements, DashedLine& out,
                  std::size_t limit)
{
    if (points.size() < 2 || elements.empty())
        return true;
    std::size_t element = 0;
    double left = std::fabs(elements[0]);  // of the current element
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (length == 0.0)
            continue;
        const QPointF along = (b - a) / length;
        double at = 0.0;
        while (at < length) {
            const double e = elements[element];
            const double step = std::min(left, length - at);
            if (e > 0.0)
                out.dashes.emplace_back(a + along * at, a + along * (at + step));
            else if (e == 0.0)
                out.dots.push_back(a + along * at);
            if (out.dashes.size() + out.dots.size() > limit)
                return false;
            at += step;
            left -= step;
            if (left <= 0.0) {
                element = (element + 1) % elements.size();
                left = std::fabs(elements[element]);
            }
        }
    }
    return true;
}

}  // namespace wb::render
