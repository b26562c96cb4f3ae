/*
 * Lists the grip points of an entity and applies the drag of one of them. The position of a point
 * in the list is its grip number, so the order built when listing and the branches that move a
 * grip must change together. Work is done in the plane, and each point written back keeps the
 * height it had. A move lists the grips afresh to check the number, then edits the entity through
 * its setters and reports whether they accepted the change.
 */
#include "workbench/geom/Grips.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/geom/Curve.h"

namespace wb::geom {
namespace {

Vec2 flat(const AcGePoint3d& p) { return {p.x, p.y}; }
// The point moved in the plane; its height stays.
AcGePoint3d placed(const AcGePoint3d& p, Vec2 to) { return {to.x, to.y, p.z}; }

std::vector<Vec2> flat(const std::vector<AcGePoint3d>& points)
{
    std::vector<Vec2> out;
    for (const AcGePoint3d& p : points)
        out.push_back(flat(p));
    return out;
}

std::vector<Vec2> verticesOf(const std::vector<db::PolylineVertex>& vertices)
{
    std::vector<Vec2> out;
    for (const db::PolylineVertex& v : vertices)
        out.push_back(flat(v.point));
    return out;
}

Arc arcOf(const AcDbArc& a)
{
    // fmod keeps the sign of the difference, so the sweep is brought into the range above 0 up to
    // a full turn: from 350° to 10° gives −340°, then 20°. Equal angles give a full turn.
    double sweep = std::fmod(a.endAngle() - a.startAngle(), TURN);
    if (sweep <= 0.0)
        sweep += TURN;
    return Arc{flat(a.center()), a.radius(), a.startAngle(), sweep};
}

// The order of the corners a SOLID or TRACE is drawn through (1 2 4 3), so its grips go round it.
constexpr int TRACE_ORDER[4] = {0, 1, 3, 2};

std::vector<Vec2> quadrants(Vec2 center, double radius)
{
    return {center, polar(center, 0.0, radius), polar(center, TURN / 4.0, radius), polar(center, TURN / 2.0, radius),
            polar(center, 3.0 * TURN / 4.0, radius)};
}

// An end or the middle of an arc dragged: the arc through the new point and the two others,
// counter-clockwise from whichever end it then starts at.
bool moveArcGrip(AcDbArc& arc, std::size_t grip, Vec2 to)
{
    const Arc before = arcOf(arc);
    // Grips 1, 2 and 3 are the start, middle and end, as gripsOf lists them; the centre, grip 0,
    // is handled by moveGrip.
    Vec2 start = before.startPoint(), middle = midPoint(before), end = before.endPoint();
    (grip == 1 ? start : grip == 2 ? middle : end) = to;
    // An end dropped exactly on the other end is refused as well, since start and end angles would
    // then be equal and read back as a full turn.
    const std::optional<Arc> circle = circleThrough(start, middle, end);
    if (!circle || start == end)
        return false;
    // A negative cross product means that start, middle, end run clockwise, while the entity is
    // kept counter-clockwise. With ends (1, 0) and (−1, 0), a middle dragged from (0, 1) to (0,
    // −1) swaps them, so grips 1 and 3 change places.
    if (cross(middle - start, end - start) < 0.0)
        std::swap(start, end);
    const AcGePoint3d center = placed(arc.center(), circle->center);
    return arc.setCenter(center) == Acad::eOk && arc.setRadius(circle->radius) == Acad::eOk &&
           arc.setStartAngle(angleOf(start - circle->center)) == Acad::eOk &&
           arc.setEndAngle(angleOf(end - circle->center)) == Acad::eOk;
}

// The centre moves the ellipse; an end of the major axis turns and sizes it, one of the minor
// axis changes its ratio.
bool moveEllipseGrip(AcDbEllipse& e, std::size_t grip, Vec2 to)
{
    const Vec2 center = flat(e.center());
    Vec2 major = flat(e.majorAxis());
    double ratio = e.radiusRatio();
    AcGePoint3d newCenter = e.center();
    // Grips 1 and 3 are opposite ends of the major axis, so a drag of grip 3 is mirrored through
    // the centre. The ratio then stays, and the minor axis grows or shrinks along. For a minor end
    // just the distance from the centre counts: 4 against a major length of 10 gives the ratio
    // 0.4.
    if (grip == 0)
        newCenter = placed(e.center(), to);
    else if (grip == 1 || grip == 3)
        major = grip == 1 ? to - center : center - to;
    else
        ratio = distance(center, to) / length(major);
    // A minor end dragged out beyond the major length would give a ratio above 1 and is refused;
    // the axes do not trade roles. Written as negations, the tests also turn away NaN.
    if (!(length(major) > 0.0) || !(ratio > 0.0) || ratio > 1.0)
        return false;
    return e.set(newCenter, {major.x, major.y, e.majorAxis().z}, ratio, e.startParam(), e.endParam()) == Acad::eOk;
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
    // The middle stands between the ends as grip 1, which moveGrip takes as the one that shifts
    // both.
    if (const auto* line = AcDbLine::cast(&entity))
        return {flat(line->startPoint()), midpoint(flat(line->startPoint()), flat(line->endPoint())), flat(line->endPoint())};
    if (const auto* circle = AcDbCircle::cast(&entity))
        return quadrants(flat(circle->center()), circle->radius());
    if (const auto* arc = AcDbArc::cast(&entity)) {
        const Arc a = arcOf(*arc);
        return {a.center, a.startPoint(), midPoint(a), a.endPoint()};
    }
    if (const auto* ellipse = AcDbEllipse::cast(&entity)) {
        const Vec2 c = flat(ellipse->center()), major = flat(ellipse->majorAxis());
        const Vec2 minor = perpendicular(major) * ellipse->radiusRatio();
        return {c, c + major, c + minor, c - major, c - minor};
    }
    // Fit points go before control points; moveGrip makes the same choice, or the number would
    // index the other list.
    if (const auto* spline = AcDbSpline::cast(&entity))
        return flat(spline->fitPoints().empty() ? spline->controlPoints() : spline->fitPoints());
    if (const auto* lw = AcDbPolyline::cast(&entity))
        return verticesOf(lw->vertices());
    if (const auto* polyline = AcDb2dPolyline::cast(&entity))
        return verticesOf(polyline->vertices());
    if (const auto* point = AcDbPoint::cast(&entity))
        return {flat(point->position())};
    if (const auto* trace = AcDbTrace::cast(&entity)) {
        std::vector<Vec2> out;
        for (int i : TRACE_ORDER)
            out.push_back(flat(trace->pointAt(i)));
        return out;
    }
    if (const auto* leader = AcDbLeader::cast(&entity))
        return flat(leader->vertices());
    return {};
}

bool gripMovesWhole(const AcDbEntity& entity)
{
    // Each of these has a single grip and no branch in moveGrip, which returns false for them. A
    // point has one grip too, but moveGrip moves it itself.
    return AcDbBlockReference::cast(&entity) || AcDbDimension::cast(&entity) || AcDbMText::cast(&entity) ||
           AcDbText::cast(&entity);
}

bool moveGrip(AcDbEntity& entity, std::size_t grip, Vec2 to)
{
    // This check also guards the subscripts by grip number further down, and it turns away
    // entities without grips.
    const std::vector<Vec2> grips = gripsOf(entity);
    if (grip >= grips.size())
        return false;
    if (auto* line = AcDbLine::cast(&entity)) {
        if (grip == 1) {
            // Both ends move by the middle's shift: a line from (0, 0) to (10, 0) with its middle
            // dragged to (5, 3) ends up from (0, 3) to (10, 3).
            const Vec2 shift = to - grips[1];
            return line->setStartPoint(placed(line->startPoint(), flat(line->startPoint()) + shift)) == Acad::eOk &&
                   line->setEndPoint(placed(line->endPoint(), flat(line->endPoint()) + shift)) == Acad::eOk;
        }
        return grip == 0 ? line->setStartPoint(placed(line->startPoint(), to)) == Acad::eOk
                         : line->setEndPoint(placed(line->endPoint(), to)) == Acad::eOk;
    }
    if (auto* circle = AcDbCircle::cast(&entity)) {
        if (grip == 0)
            return circle->setCenter(placed(circle->center(), to)) == Acad::eOk;
        // The four quadrants act alike: the radius is the distance from the centre, in whatever
        // direction the drag went.
        const double radius = distance(grips[0], to);
        return radius > 0.0 && circle->setRadius(radius) == Acad::eOk;
    }
    if (auto* arc = AcDbArc::cast(&entity))
        return grip == 0 ? arc->setCenter(placed(arc->center(), to)) == Acad::eOk : moveArcGrip(*arc, grip, to);
    if (auto* ellipse = AcDbEllipse::cast(&entity))
        return moveEllipseGrip(*ellipse, grip, to);
    if (auto* spline = AcDbSpline::cast(&entity)) {
        if (!spline->fitPoints().empty())
            return spline->setFitPoint(grip, placed(spline->fitPoints()[grip], to)) == Acad::eOk;
        return spline->setControlPoint(grip, placed(spline->controlPoints()[grip], to)) == Acad::eOk;
    }
    if (auto* lw = AcDbPolyline::cast(&entity)) {
        // A copy is edited and handed back whole, so the other vertices and the rest of this one
        // stay as they were.
        std::vector<db::PolylineVertex> vertices = lw->vertices();
        vertices[grip].point = placed(vertices[grip].point, to);
        return lw->setVertices(std::move(vertices)) == Acad::eOk;
    }
    if (auto* polyline = AcDb2dPolyline::cast(&entity))
        return polyline->setVertexPoint(grip, placed(polyline->vertices()[grip].point, to)) == Acad::eOk;
    if (auto* point = AcDbPoint::cast(&entity))
        return point->setPosition(placed(point->position(), to)) == Acad::eOk;
    // Grip 2 is stored corner 3 and grip 3 is stored corner 2, the same mapping gripsOf lists them
    // by.
    if (auto* trace = AcDbTrace::cast(&entity))
        return trace->setPointAt(TRACE_ORDER[grip], placed(trace->pointAt(TRACE_ORDER[grip]), to)) == Acad::eOk;
    if (auto* leader = AcDbLeader::cast(&entity))
        return leader->setVertexAt(grip, placed(leader->vertices()[grip], to)) == Acad::eOk;
    return false;
}

}  // namespace wb::geom
