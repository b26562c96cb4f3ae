#include "workbench/editor/Geometry.h"

#include <algorithm>
#include <limits>

namespace wb::editor {
namespace {

double distanceToSegment(Vec2 p, Vec2 s, Vec2 e)
{
    const Vec2 d = e - s;
    const double len2 = dot(d, d);
    const double t = len2 > 0.0 ? std::clamp(dot(p - s, d) / len2, 0.0, 1.0) : 0.0;
    return length(p - (s + d * t));
}

bool inside(const std::vector<Vec2>& polygon, Vec2 p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

double distanceToPath(const std::vector<Vec2>& points, Vec2 p, bool closed)
{
    double best = std::numeric_limits<double>::infinity();
    if (points.size() == 1)
        return length(p - points[0]);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        best = std::min(best, distanceToSegment(p, points[i], points[i + 1]));
    if (closed && points.size() > 2)
        best = std::min(best, distanceToSegment(p, points.back(), points.front()));
    return best;
}

}  // namespace

double distanceToShape(const Shape& shape, Vec2 p)
{
    if (shape.points.empty())
        return std::numeric_limits<double>::infinity();
    switch (shape.kind) {
    case Shape::Kind::Outline:
        return shape.points.size() > 2 && inside(shape.points, p) ? 0.0 : distanceToPath(shape.points, p, true);
    case Shape::Kind::Path: return distanceToPath(shape.points, p, false);
    case Shape::Kind::Circle: return std::fabs(length(p - shape.points[0]) - shape.radius);
    case Shape::Kind::Dot: return length(p - shape.points[0]);
    }
    return std::numeric_limits<double>::infinity();
}

Shape transformed(const Shape& shape, const Affine2& map)
{
    Shape out = shape;
    for (Vec2& p : out.points)
        p = map.apply(p);
    if (shape.kind == Shape::Kind::Circle) {
        // A circle in a non-uniformly scaled block is kept round, with its mean radius.
        const double det = std::fabs(map.a * map.d - map.b * map.c);
        out.radius = shape.radius * std::sqrt(det);
    }
    return out;
}

void addToBox(std::optional<Box>& box, const Shape& shape)
{
    for (const Vec2& p : shape.points) {
        const double r = shape.kind == Shape::Kind::Circle ? shape.radius : 0.0;
        for (const Vec2 corner : {Vec2{p.x - r, p.y - r}, Vec2{p.x + r, p.y + r}}) {
            if (box)
                box->add(corner);
            else
                box = Box::around(corner);
        }
    }
}

}  // namespace wb::editor
