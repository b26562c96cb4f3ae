#include "workbench/geom/Grips.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/geom/Curve.h"
#include "workbench/geom/EntityGeometry.h"

namespace wb::geom {
namespace {

Vec2 flat(const AcGePoint3d& p) { return {p.x, p.y}; }

void place(AcGePoint3d& p, Vec2 to)
{
    p.x = to.x;
    p.y = to.y;
}

bool isArc(const db::ForeignEntity& e) { return e.dxfType() == "ARC" && e.startAngle != e.endAngle; }

// The order of the corners a SOLID or TRACE is drawn through (1 2 4 3), so its grips go round it.
constexpr std::size_t SOLID_ORDER[4] = {0, 1, 3, 2};

bool isSolid(const db::ForeignEntity& e)
{
    return (e.dxfType() == "SOLID" || e.dxfType() == "TRACE") && e.points().size() == 4;
}

std::vector<Vec2> foreignGrips(const db::ForeignEntity& e)
{
    const std::vector<AcGePoint3d>& points = e.points();
    if (points.empty())
        return {};
    const std::string& type = e.dxfType();
    if (type == "LINE" && points.size() == 2)
        return {flat(points[0]), midpoint(flat(points[0]), flat(points[1])), flat(points[1])};
    if ((type == "CIRCLE" || type == "ARC") && e.radius > 0.0) {
        const Vec2 c = flat(points[0]);
        if (!isArc(e))
            return {c, polar(c, 0.0, e.radius), polar(c, TURN / 4.0, e.radius), polar(c, TURN / 2.0, e.radius),
                    polar(c, 3.0 * TURN / 4.0, e.radius)};
        const Arc arc = std::get<Arc>(geometryOf(e).shapes.at(0).curves.at(0));
        return {c, arc.startPoint(), midPoint(arc), arc.endPoint()};
    }
    if (isSolid(e)) {
        std::vector<Vec2> out;
        for (std::size_t i : SOLID_ORDER)
            out.push_back(flat(points[i]));
        return out;
    }
    std::vector<Vec2> out;
    for (const AcGePoint3d& p : points)
        out.push_back(flat(p));
    return out;
}

// Dragging the centre moves the circle or arc; a quadrant sets the radius; an end or the middle
// of an arc makes the arc through the three points.
bool moveCircleGrip(db::ForeignEntity& e, std::size_t grip, Vec2 to)
{
    const std::vector<Vec2> grips = foreignGrips(e);
    if (grip >= grips.size())
        return false;
    if (grip == 0) {
        place(e.points()[0], to);
        return true;
    }
    if (!isArc(e)) {
        const double radius = distance(grips[0], to);
        if (!(radius > 0.0))
            return false;
        e.radius = radius;
        return true;
    }
    Vec2 start = grips[1], middle = grips[2], end = grips[3];
    (grip == 1 ? start : grip == 2 ? middle : end) = to;
    const std::optional<Arc> circle = circleThrough(start, middle, end);
    if (!circle || start == end)
        return false;
    // Counter-clockwise from start to end when the middle lies on that side, else from end to start.
    const bool counterClockwise = cross(middle - start, end - middle) > 0.0;
    if (!counterClockwise)
        std::swap(start, end);
    place(e.points()[0], circle->center);
    e.radius = circle->radius;
    e.startAngle = angleOf(start - circle->center);
    e.endAngle = angleOf(end - circle->center);
    return true;
}

bool moveForeignGrip(db::ForeignEntity& e, std::size_t grip, Vec2 to)
{
    std::vector<AcGePoint3d>& points = e.points();
    const std::string& type = e.dxfType();
    if (type == "LINE" && points.size() == 2) {
        if (grip == 1) {
            const Vec2 shift = to - midpoint(flat(points[0]), flat(points[1]));
            for (AcGePoint3d& p : points)
                place(p, flat(p) + shift);
            return true;
        }
        if (grip != 0 && grip != 2)
            return false;
        place(points[grip / 2], to);
        return true;
    }
    if ((type == "CIRCLE" || type == "ARC") && e.radius > 0.0 && !points.empty())
        return moveCircleGrip(e, grip, to);
    if (isSolid(e)) {
        if (grip >= 4)
            return false;
        place(points[SOLID_ORDER[grip]], to);
        return true;
    }
    if (grip >= points.size())
        return false;
    place(points[grip], to);
    return true;
}

}  // namespace

std::vector<Vec2> gripsOf(const AcDbEntity& entity)
{
    if (const auto* reference = AcDbBlockReference::cast(&entity))
        return {flat(reference->position())};
    if (const auto* dimension = AcDbDimension::cast(&entity))
        return {flat(db::Access::textPosition(*dimension))};
    if (const auto* mtext = AcDbMText::cast(&entity))
        return {flat(mtext->location())};
    if (const auto* text = AcDbText::cast(&entity))
        return {flat(text->position())};
    if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(&entity))
        return foreignGrips(*foreign);
    return {};
}

bool gripMovesWhole(const AcDbEntity& entity)
{
    return AcDbBlockReference::cast(&entity) || AcDbDimension::cast(&entity) || AcDbMText::cast(&entity) ||
           AcDbText::cast(&entity);
}

bool moveGrip(AcDbEntity& entity, std::size_t grip, Vec2 to)
{
    if (auto* foreign = dynamic_cast<db::ForeignEntity*>(&entity))
        return moveForeignGrip(*foreign, grip, to);
    return false;
}

}  // namespace wb::geom
