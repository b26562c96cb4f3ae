/*
 * Carries a curve through an affine map by mapping the points and vectors that define it; a
 * spline's knots and weights stay as they are.
 */
#include "workbench/geom/Transform.h"

namespace wb::geom {

Curve transformed(const Curve& curve, const Affine2& map)
{
    if (const auto* p = std::get_if<Point>(&curve))
        return Point{map.apply(p->at)};
    if (const auto* s = std::get_if<Segment>(&curve))
        return Segment{map.apply(s->start), map.apply(s->end)};
    if (const auto* a = std::get_if<Arc>(&curve)) {
        if (map.keepsCirclesRound()) {
            const Vec2 center = map.apply(a->center);
            // Measured afresh from the mapped start point, which takes in turning and mirroring
            // alike: a quarter arc from angle 0, mirrored left to right, starts at pi and sweeps
            // minus a quarter.
            const double start = angleOf(map.apply(a->startPoint()) - center);
            return Arc{center, a->radius * map.uniformScale(), a->isCircle() ? 0.0 : start,
                       map.mirrors() ? -a->sweep : a->sweep};
        }
        // The images of the radii along x and y become the ellipse's two vectors; start and sweep
        // count along them and carry over unchanged.
        return Ellipse{map.apply(a->center), map.applyLinear({a->radius, 0.0}), map.applyLinear({0.0, a->radius}),
                       a->start, a->sweep};
    }
    if (const auto* e = std::get_if<Ellipse>(&curve))
        return Ellipse{map.apply(e->center), map.applyLinear(e->u), map.applyLinear(e->v), e->start, e->sweep};
    Spline s = std::get<Spline>(curve);
    for (Vec2& p : s.control)
        p = map.apply(p);
    for (Vec2& p : s.fit)
        p = map.apply(p);
    return s;
}

}  // namespace wb::geom
