#include "workbench/gui/PointMarkers.h"

#include "workbench/db/Entities.h"
#include "workbench/geom/Flatten.h"
#include "workbench/geom/Transform.h"

namespace wb::gui {
namespace {

constexpr int FIGURE = 0x0F;  // the low bits: dot 0, nothing 1, plus 2, cross 3, tick 4
constexpr int CIRCLE = 32;
constexpr int SQUARE = 64;

// The circle around a marker, as the placement leaves it: a circle, or an ellipse where it squashes.
void addCircle(EntityGraphics& out, const geom::Arc& circle, const Affine2& toWorld)
{
    const geom::Curve placed = geom::transformed(circle, toWorld);
    if (const auto* arc = std::get_if<geom::Arc>(&placed))
        out.arcs.push_back(*arc);
    else
        out.polylines.push_back({geom::flatten(placed, geom::flatteningTolerance(placed)), true, false});
}

}  // namespace

bool addPointMarker(EntityGraphics& out, const AcDbEntity& entity, const Affine2& toWorld, const PointStyle& style)
{
    const auto* point = AcDbPoint::cast(&entity);
    if (!point)
        return false;
    const Vec2 c{point->position().x, point->position().y};
    const double h = style.size / 2.0;
    const auto line = [&](Vec2 a, Vec2 b) { out.polylines.push_back({{toWorld.apply(a), toWorld.apply(b)}, false, false}); };
    switch (style.mode & FIGURE) {
    case 0: out.dots.push_back(toWorld.apply(c)); break;
    case 2:
        line({c.x - h, c.y}, {c.x + h, c.y});
        line({c.x, c.y - h}, {c.x, c.y + h});
        break;
    case 3:
        line({c.x - h, c.y - h}, {c.x + h, c.y + h});
        line({c.x - h, c.y + h}, {c.x + h, c.y - h});
        break;
    case 4: line(c, {c.x, c.y + h}); break;
    default: break;  // 1: nothing but what surrounds it
    }
    if (style.mode & CIRCLE)
        addCircle(out, geom::Arc{c, h, 0.0, geom::TURN}, toWorld);
    if (style.mode & SQUARE)
        out.polylines.push_back({{toWorld.apply({c.x - h, c.y - h}), toWorld.apply({c.x + h, c.y - h}),
                                  toWorld.apply({c.x + h, c.y + h}), toWorld.apply({c.x - h, c.y + h})},
                                 true, false});
    return true;
}

}  // namespace wb::gui
