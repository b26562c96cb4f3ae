// Lines cut into the dashes, gaps and dots of a linetype, in device units, the pattern running on
// across the vertices of a polyline.
#pragma once
#include <QLineF>
#include <QPointF>
#include <span>
#include <vector>

namespace wb::render {

struct DashedLine {
    std::vector<QLineF> dashes;
    std::vector<QPointF> dots;

    void clear()
    {
        dashes.clear();
        dots.clear();
    }
};

// `elements` as in LinePattern, already scaled to device units; their lengths must not all be
// zero. Appends to `out`; false (and `out` left part-filled) when it would take more than `limit`
// dashes and dots.
bool dashPolyline(std::span<const QPointF> points, std::span<const double> elements, DashedLine& out,
                  std::size_t limit);

}  // namespace wb::render
