#include "workbench/geom/EntityGeometry.h"

#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/db/EntityOutline.h"

namespace wb::geom {
namespace {

std::vector<Vec2> flat(const std::vector<AcGePoint3d>& points)
{
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const AcGePoint3d& p : points)
        out.push_back({p.x, p.y});
    return out;
}

// An ARC runs counter-clockwise from its start angle to its end angle; equal angles (both unset)
// make the whole circle.
Arc arcOf(const db::EntityOutline& e, Vec2 center)
{
    if (e.dxfType != "ARC" || e.startAngle == e.endAngle)
        return Arc{center, e.radius, 0.0, TURN};
    double sweep = std::fmod(e.endAngle - e.startAngle, TURN);
    if (sweep <= 0.0)
        sweep += TURN;
    return Arc{center, e.radius, e.startAngle, sweep};
}

// An ELLIPSE lies in the plane of its major axis and the minor axis a quarter turn
// counter-clockwise from it; its parameters run counter-clockwise from start to end.
Ellipse ellipseOf(const AcDbEllipse& e)
{
    const Vec2 major{e.majorAxis().x, e.majorAxis().y};
    double sweep = std::fmod(e.endParam() - e.startParam(), TURN);
    if (sweep <= 1e-12)
        sweep += TURN;
    return Ellipse{{e.center().x, e.center().y}, major, perpendicular(major) * e.radiusRatio(), e.startParam(), sweep};
}

Spline splineOf(const AcDbSpline& s)
{
    Spline out;
    out.degree = s.degree();
    out.knots = s.knots();
    out.weights = s.weights();
    out.control = flat(s.controlPoints());
    out.fit = flat(s.fitPoints());
    out.closed = (s.flags() & 1) != 0;
    return out;
}

EntityGeometry byExtents(const std::vector<Vec2>& points)
{
    Box box = Box::around(points.front());
    for (const Vec2& p : points)
        box.add(p);
    if (box.min == box.max)
        return {{Shape{{Point{box.min}}, false}}, true};
    return {{outline({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, false)}, true};
}

EntityGeometry foreignGeometry(const db::EntityOutline& entity)
{
    const std::vector<Vec2> points = flat(entity.points);
    if (points.empty())
        return {};
    const std::string& type = entity.dxfType;
    if (type == "LINE" && points.size() == 2)
        return {{Shape{{Segment{points[0], points[1]}}, false}}};
    if ((type == "CIRCLE" || type == "ARC") && entity.radius > 0.0 && std::isfinite(entity.radius))
        return {{Shape{{arcOf(entity, points[0])}, false}}};
    if (type == "POINT")
        return {{Shape{{Point{points[0]}}, false}}};
    if (type == "LWPOLYLINE" || type == "POLYLINE")
        return {{Shape{polylineCurves(points, entity.bulges, entity.closed), false}}};
    // SOLID and TRACE give their corners in zigzag order: 1 2 4 3 goes round the outline.
    if ((type == "SOLID" || type == "TRACE") && points.size() == 4)
        return {{outline({points[0], points[1], points[3], points[2]}, true)}};
    if (type == "3DFACE" && points.size() == 4)
        return {{outline(points, false)}};
    // A hatch's boundary as read; its pattern is painted by the renderer.
    if (type == "HATCH" && points.size() > 2)
        return {{outline(points, false)}};
    return byExtents(points);
}

}  // namespace

EntityGeometry geometryOf(const AcDbEntity& entity)
{
    if (const auto* ellipse = AcDbEllipse::cast(&entity))
        return {{Shape{{ellipseOf(*ellipse)}, false}}};
    if (const auto* spline = AcDbSpline::cast(&entity))
        return {{Shape{{splineOf(*spline)}, false}}};
    if (const auto* leader = AcDbLeader::cast(&entity)) {
        std::vector<Vec2> points;
        for (const AcGePoint3d& p : leader->vertices())
            points.push_back({p.x, p.y});
        return {{Shape{polylineCurves(points, {}, false), false}}};
    }
    if (const std::optional<db::EntityOutline> outline = db::outlineOf(entity))
        return foreignGeometry(*outline);
    return {};
}

}  // namespace wb::geom
