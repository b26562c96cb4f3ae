/*
 * Combines geom's tests of single shapes into one answer for an entity: the nearest shape gives
 * the distance, all must lie inside, one touching is enough.
 */
#include "workbench/gui/GraphicsHitTest.h"

#include <algorithm>
#include <limits>

namespace wb::gui {

double distanceTo(const EntityGraphics& g, Vec2 p)
{
    double best = std::numeric_limits<double>::infinity();
    for (const geom::Shape& shape : g.shapes)
        best = std::min(best, geom::distanceTo(shape, p));
    return best;
}

bool liesInside(const EntityGraphics& g, const Box& window)
{
    // all_of holds for an empty list, so without this check empty graphics would lie inside every
    // window.
    return !g.shapes.empty() &&
           std::all_of(g.shapes.begin(), g.shapes.end(), [&](const geom::Shape& s) { return geom::liesInside(s, window); });
}

bool touches(const EntityGraphics& g, const Box& window)
{
    return std::any_of(g.shapes.begin(), g.shapes.end(), [&](const geom::Shape& s) { return geom::touches(s, window); });
}

}  // namespace wb::gui
