#include "workbench/geom/Extents.h"

#include "workbench/geom/Flatten.h"

namespace wb::geom {
namespace {

// The arc's ends and the points where it crosses the axes through its centre.
Box arcBox(const Arc& arc)
{
    if (arc.isCircle())
        return {arc.center - Vec2{arc.radius, arc.radius}, arc.center + Vec2{arc.radius, arc.radius}};
    Box box = Box::around(arc.startPoint());
    box.add(arc.endPoint());
    for (int quarter = 0; quarter < 4; ++quarter)
        if (arc.spans(quarter * TURN / 4.0))
            box.add(arc.pointAt(quarter * TURN / 4.0));
    return box;
}

// Whether parameter t lies on the elliptic arc.
bool onEllipse(const Ellipse& e, double t)
{
    return Arc{e.center, 1.0, e.start, e.sweep}.spans(t);
}

// x(t) = cx + ux·cos t + vx·sin t is extreme where tan t = vx / ux, and half a turn on; y alike.
Box ellipseBox(const Ellipse& e)
{
    Box box = Box::around(e.startPoint());
    box.add(e.endPoint());
    for (double base : {std::atan2(e.v.x, e.u.x), std::atan2(e.v.y, e.u.y)})
        for (double t : {base, base + TURN / 2.0})
            if (e.isClosed() || onEllipse(e, t))
                box.add(e.pointAt(t));
    return box;
}

}  // namespace

std::optional<Box> extentsOf(const Curve& curve)
{
    if (const auto* p = std::get_if<Point>(&curve))
        return Box::around(p->at);
    if (const auto* s = std::get_if<Segment>(&curve)) {
        Box box = Box::around(s->start);
        box.add(s->end);
        return box;
    }
    if (const auto* a = std::get_if<Arc>(&curve))
        return arcBox(*a);
    if (const auto* e = std::get_if<Ellipse>(&curve))
        return ellipseBox(*e);
    // A spline lies within its control polygon; the polygon's box sizes the tolerance.
    const Spline& spline = std::get<Spline>(curve);
    const std::optional<Spline> s = spline.byControlPoints();
    if (!s)
        return std::nullopt;
    std::optional<Box> hull;
    for (const Vec2& p : s->control)
        grow(hull, p);
    std::optional<Box> box;
    for (const Vec2& p : flatten(*s, hull->size() * 1e-5 + 1e-12))
        grow(box, p);
    return box;
}

}  // namespace wb::geom
