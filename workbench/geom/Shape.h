// What an entity is made of: its curves, and whether they bound an area that counts as the
// entity too (a SOLID, a text's box: a pick inside hits, a crossing window inside touches).
#pragma once
#include <optional>
#include <vector>

#include "workbench/geom/Affine.h"
#include "workbench/geom/Box.h"
#include "workbench/geom/Curve.h"

namespace wb::geom {

struct Shape {
    std::vector<Curve> curves;
    bool filled = false;
};

// A closed outline through the points, filled or not.
Shape outline(const std::vector<Vec2>& corners, bool filled);

// 0 inside a filled shape; infinite for a shape with nothing in it.
double distanceTo(const Shape& shape, Vec2 p);
std::optional<Box> extentsOf(const Shape& shape);
Shape transformed(const Shape& shape, const Affine2& map);
// Window selection takes what lies wholly inside; crossing selection also what it touches.
bool liesInside(const Shape& shape, const Box& window);
bool touches(const Shape& shape, const Box& window);
// Whether a point lies inside the closed polygon.
bool insidePolygon(const std::vector<Vec2>& polygon, Vec2 p);

}  // namespace wb::geom
