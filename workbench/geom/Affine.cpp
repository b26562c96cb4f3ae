/*
 * Builds and composes affine maps for the plane and for space. A turn, scaling or reflection about
 * a given point is a chain of three maps: shift that point to the origin, apply the plain map
 * there, shift back. Both `then` functions multiply with the outer map on the left, so the map
 * they are called on acts first.
 */
#include "workbench/geom/Affine.h"

#include <algorithm>

namespace wb::geom {

Affine2 Affine2::rotation(double radians)
{
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, -sn, sn, cs, 0.0, 0.0};
}

Affine2 Affine2::rotation(double radians, Vec2 about)
{
    return translation(-about).then(rotation(radians)).then(translation(about));
}

Affine2 Affine2::scaling(double factor, Vec2 about)
{
    return translation(-about).then(scaling(factor, factor)).then(translation(about));
}

Affine2 Affine2::mirror(Vec2 p, Vec2 q)
{
    const double angle = angleOf(q - p);
    // The doubled angle makes the reflection: a line at angle 0 gives {1, 0, 0, -1}, which flips
    // y, and one at a quarter turn gives {-1, 0, 0, 1}, which flips x.
    const double cs = std::cos(2.0 * angle), sn = std::sin(2.0 * angle);
    return translation(-p).then(Affine2{cs, sn, sn, -cs, 0.0, 0.0}).then(translation(p));
}

Affine2 Affine2::then(const Affine2& o) const
{
    return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c, o.c * b + o.d * d,
            o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
}

bool Affine2::keepsCirclesRound() const
{
    const double lx = std::hypot(a, c), ly = std::hypot(b, d);
    // Relative to the longer column, so the answer does not depend on the map's scale; the dot
    // product below is a squared length and takes the factor twice.
    const double tolerance = 1e-9 * std::max(lx, ly);
    return std::fabs(lx - ly) <= tolerance && std::fabs(a * b + c * d) <= tolerance * std::max(lx, ly);
}

double Affine2::uniformScale() const { return std::hypot(a, c); }

Affine3 Affine3::fromPlanar(const Affine2& p)
{
    Affine3 out;
    out.m[0][0] = p.a;
    out.m[0][1] = p.b;
    out.m[1][0] = p.c;
    out.m[1][1] = p.d;
    out.t[0] = p.tx;
    out.t[1] = p.ty;
    return out;
}

Affine3 Affine3::translation(Vec3 by)
{
    Affine3 out;
    out.t[0] = by.x;
    out.t[1] = by.y;
    out.t[2] = by.z;
    return out;
}

Vec3 Affine3::applyLinear(Vec3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine3::apply(Vec3 p) const { return applyLinear(p) + Vec3{t[0], t[1], t[2]}; }

Affine3 Affine3::then(const Affine3& o) const
{
    Affine3 out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = o.m[r][0] * m[0][c] + o.m[r][1] * m[1][c] + o.m[r][2] * m[2][c];
        out.t[r] = o.m[r][0] * t[0] + o.m[r][1] * t[1] + o.m[r][2] * t[2] + o.t[r];
    }
    return out;
}

}  // namespace wb::geom
