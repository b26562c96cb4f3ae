// Plane geometry for picking and extents: points, affine maps and the shapes entities are made of.
// Picking works in the XY plane of the world; elevations do not matter for it.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace wb::editor {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec2 a) { return std::hypot(a.x, a.y); }

// x' = a·x + b·y + tx, y' = c·x + d·y + ty
struct Affine2 {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Affine2 translation(Vec2 t) { return {1.0, 0.0, 0.0, 1.0, t.x, t.y}; }
    static Affine2 rotation(double radians)
    {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, -sn, sn, cs, 0.0, 0.0};
    }
    static Affine2 scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // This map first, then `outer`.
    Affine2 then(const Affine2& o) const
    {
        return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c, o.c * b + o.d * d,
                o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
    }
};

struct Box {
    Vec2 min;
    Vec2 max;
    void add(Vec2 p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    static Box around(Vec2 p) { return {p, p}; }
};

// What an entity is made of, as far as picking and extents are concerned.
struct Shape {
    enum class Kind {
        Outline,  // a closed area: a pick inside it hits
        Path,     // an open line through the points
        Circle,   // points[0] and radius
        Dot,      // points[0]
    };
    Kind kind = Kind::Dot;
    std::vector<Vec2> points;
    double radius = 0.0;
};

double distanceToShape(const Shape& shape, Vec2 p);
Shape transformed(const Shape& shape, const Affine2& map);
void addToBox(std::optional<Box>& box, const Shape& shape);

}  // namespace wb::editor
