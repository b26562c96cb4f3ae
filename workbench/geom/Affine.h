// Affine maps: Affine2 in the plane (placing blocks, the view), Affine3 in space (moving,
// turning, scaling and mirroring entities, which keep their elevation). Maps compose with
// `then`: a.then(b) is a first, then b.
#pragma once
#include "workbench/geom/Vector.h"

namespace wb::geom {

// x' = a·x + b·y + tx, y' = c·x + d·y + ty
struct Affine2 {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Affine2 translation(Vec2 t) { return {1.0, 0.0, 0.0, 1.0, t.x, t.y}; }
    static Affine2 rotation(double radians);
    static Affine2 rotation(double radians, Vec2 about);
    static Affine2 scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static Affine2 scaling(double factor, Vec2 about);
    // Reflection in the line through two distinct points.
    static Affine2 mirror(Vec2 p, Vec2 q);

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // Directions move without the translation.
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Affine2 then(const Affine2& outer) const;
    double determinant() const { return a * d - b * c; }
    bool mirrors() const { return determinant() < 0.0; }
    // Circles stay circles: the columns are perpendicular and of one length.
    bool keepsCirclesRound() const;
    // The stretch of a map that keeps circles round (its columns' length).
    double uniformScale() const;
};

// p' = M·p + t, M row-major.
struct Affine3 {
    double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    double t[3] = {0.0, 0.0, 0.0};

    // A plane map lifted into space: z stays as it is.
    static Affine3 fromPlanar(const Affine2& map);
    static Affine3 translation(Vec3 by);

    Vec3 apply(Vec3 p) const;
    Vec3 applyLinear(Vec3 v) const;
    Affine3 then(const Affine3& outer) const;
    // What the map does in the XY plane (z left out).
    Affine2 planar() const { return {m[0][0], m[0][1], m[1][0], m[1][1], t[0], t[1]}; }
};

}  // namespace wb::geom
