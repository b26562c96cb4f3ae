// A placement in the plane, as commands apply it to entities: x' = a x + b y + tx,
// y' = c x + d y + ty; heights (z) stay. Similarities (move, rotate, uniform scale, mirror) are
// what every entity supports; a stretch in one direction only some.
#pragma once
#include <cmath>

#include "host/gept3d.h"

namespace wb::db {

struct Transform {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Transform translation(double dx, double dy) { return {1.0, 0.0, 0.0, 1.0, dx, dy}; }
    // Rotation by `radians` counter-clockwise about `base`.
    static Transform rotation(double radians, const AcGePoint3d& base = AcGePoint3d::kOrigin)
    {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, -sn, sn, cs, base.x - cs * base.x + sn * base.y, base.y - sn * base.x - cs * base.y};
    }
    static Transform scaling(double factor, const AcGePoint3d& base = AcGePoint3d::kOrigin)
    {
        return {factor, 0.0, 0.0, factor, base.x * (1.0 - factor), base.y * (1.0 - factor)};
    }
    // Reflection in the line through p and q.
    static Transform mirroring(const AcGePoint3d& p, const AcGePoint3d& q)
    {
        const double angle = std::atan2(q.y - p.y, q.x - p.x);
        const double cs = std::cos(2.0 * angle), sn = std::sin(2.0 * angle);
        return {cs, sn, sn, -cs, p.x - cs * p.x - sn * p.y, p.y - sn * p.x + cs * p.y};
    }

    // This transform followed by `next`.
    Transform then(const Transform& next) const
    {
        return {next.a * a + next.b * c, next.a * b + next.b * d, next.c * a + next.d * c, next.c * b + next.d * d,
                next.a * tx + next.b * ty + next.tx, next.c * tx + next.d * ty + next.ty};
    }

    AcGePoint3d point(const AcGePoint3d& p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z}; }
    // A direction or offset: moved by the linear part only.
    AcGePoint3d vector(const AcGePoint3d& v) const { return {a * v.x + b * v.y, c * v.x + d * v.y, v.z}; }

    double determinant() const { return a * d - b * c; }
    bool mirrors() const { return determinant() < 0.0; }
    bool isIdentity() const { return a == 1.0 && b == 0.0 && c == 0.0 && d == 1.0 && tx == 0.0 && ty == 0.0; }
    // Lengths scale alike in every direction (circles stay circles).
    bool isSimilarity() const
    {
        const double x2 = a * a + c * c, y2 = b * b + d * d, dot = a * b + c * d;
        const double tolerance = 1e-9 * (x2 + y2);
        return std::fabs(x2 - y2) <= tolerance && std::fabs(dot) <= tolerance && x2 > 0.0;
    }
    double scale() const { return std::sqrt(std::fabs(determinant())); }
    // The angle the X axis turns through (for a mirror, the axis as reflected).
    double rotation() const { return std::atan2(c, a); }
    // An angle in the plane (radians), carried along: rotated, and reversed by a mirror. Moves
    // and uniform scales leave it exactly as it was, so a moved arc keeps its angles' values.
    double angle(double radians) const
    {
        if (b == 0.0 && c == 0.0 && a == d && a > 0.0)
            return radians;
        const AcGePoint3d v = vector({std::cos(radians), std::sin(radians), 0.0});
        return std::atan2(v.y, v.x);
    }
};

}  // namespace wb::db
