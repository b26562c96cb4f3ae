// Circular arcs given by their end points and bulge (the tangent of a quarter of the swept
// angle, positive counter-clockwise), as polylines fine enough for text.
#pragma once
#include <QPointF>
#include <vector>

namespace wb::render {

// The points after `from` up to and including `to`; a bulge of 0 gives `to` alone.
std::vector<QPointF> arcPoints(const QPointF& from, const QPointF& to, double bulge);

}  // namespace wb::render
