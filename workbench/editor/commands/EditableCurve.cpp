/*
 * Translates entities to flat polyline paths and writes changed paths back. editableCurveOf reads
 * the entity and reports its kind; the caller alters the path and passes it with the same kind to
 * putPath, or to appendWithPath to leave the source as it was. The kind must match the entity,
 * because it selects the type that is opened. Callers should go on with the returned id, since a
 * cut circle is replaced by a new entity.
 */
#include "workbench/editor/commands/EditableCurve.h"

#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/db/EntityCopy.h"
#include "workbench/editor/commands/OpenForWrite.h"

namespace wb::editor {
namespace {

using geom::Vec2;

Vec2 planar(const AcGePoint3d& p) { return {p.x, p.y}; }

double angleAt(const AcGePoint3d& center, Vec2 p) { return geom::angleOf(p - planar(center)); }

// Takes the angles from the path's first and last vertices, so the path must run
// counter-clockwise. Radius is not touched, and the end angle is not set if the start angle is
// refused.
bool putArcAngles(AcDbArc& arc, const geom::Polyline& path)
{
    return arc.setStartAngle(angleAt(arc.center(), path.vertices.front())) == Acad::eOk &&
           arc.setEndAngle(angleAt(arc.center(), path.vertices.back())) == Acad::eOk;
}

// Whether the path is a whole circle still (OFFSET's result), or a piece of it.
bool isWhole(const geom::Polyline& path) { return path.closed; }

}  // namespace

std::optional<EditableCurve> editableCurveOf(const AcDbEntity& entity)
{
    if (const auto* line = AcDbLine::cast(&entity))
        return EditableCurve{EditableCurve::Kind::Line, {{planar(line->startPoint()), planar(line->endPoint())}, {0.0, 0.0}, false}};
    if (const auto* arc = AcDbArc::cast(&entity)) {
        // Brings the sweep into the range above zero up to one full turn. From 350 to 10 degrees
        // the difference is -340, and adding a turn gives 20. Equal angles give a full turn, not
        // an empty arc.
        double sweep = std::fmod(arc->endAngle() - arc->startAngle(), geom::TURN);
        if (sweep <= 0.0)
            sweep += geom::TURN;
        const geom::Arc a{planar(arc->center()), arc->radius(), arc->startAngle(), sweep};
        return EditableCurve{EditableCurve::Kind::Arc, {{a.startPoint(), a.endPoint()}, {geom::bulgeOf(a), 0.0}, false}};
    }
    if (const auto* circle = AcDbCircle::cast(&entity)) {
        const Vec2 c = planar(circle->center());
        const double r = circle->radius();
        // A bulge is the tangent of a quarter of the segment's angle, so 1.0 is a half circle.
        // Centre (0,0) with radius 5 gives vertices (5,0) and (-5,0), and the closing segment
        // supplies the second half.
        return EditableCurve{EditableCurve::Kind::Circle, {{{c.x + r, c.y}, {c.x - r, c.y}}, {1.0, 1.0}, true}};
    }
    if (const auto* polyline = AcDbPolyline::cast(&entity)) {
        EditableCurve out{EditableCurve::Kind::Polyline, {{}, {}, polyline->isClosed()}};
        for (const db::PolylineVertex& v : polyline->vertices()) {
            out.path.vertices.push_back(planar(v.point));
            out.path.bulges.push_back(v.bulge);
        }
        return out;
    }
    return std::nullopt;
}

AcDbObjectId putPath(AcDbObjectId id, EditableCurve::Kind kind, const geom::Polyline& path)
{
    // Refused before anything is opened; the cases below rely on a first and a last vertex.
    if (path.vertices.size() < 2)
        return {};
    switch (kind) {
    case EditableCurve::Kind::Line: {
        AcDbLine* line = openForWrite<AcDbLine>(id);
        if (!line)
            return {};
        // The path has no z, so the line's start elevation is read before it is overwritten and is
        // used for both ends.
        const double z = line->startPoint().z;
        line->setStartPoint({path.vertices.front().x, path.vertices.front().y, z});
        line->setEndPoint({path.vertices.back().x, path.vertices.back().y, z});
        line->close();
        return id;
    }
    case EditableCurve::Kind::Arc: {
        AcDbArc* arc = openForWrite<AcDbArc>(id);
        if (!arc)
            return {};
        // An offset arc keeps its centre and changes its radius.
        const bool done = arc->setRadius(geom::distance(planar(arc->center()), path.vertices.front())) == Acad::eOk &&
                          putArcAngles(*arc, path);
        arc->close();
        return done ? id : AcDbObjectId();
    }
    case EditableCurve::Kind::Circle: {
        AcDbCircle* circle = openForWrite<AcDbCircle>(id);
        if (!circle)
            return {};
        // Centre and radius are copied out because they are still needed after the circle is
        // closed.
        const AcGePoint3d center = circle->center();
        const double radius = geom::distance(planar(center), path.vertices.front());
        if (isWhole(path)) {
            const bool done = circle->setRadius(radius) == Acad::eOk;
            circle->close();
            return done ? id : AcDbObjectId();
        }
        // A cut circle can't hold its path, so an arc is made from it. The circle is closed first,
        // as its id is then passed to appendLike and opened again for erasing.
        circle->close();
        auto* arc = new AcDbArc(center, radius, 0.0, 0.0);
        putArcAngles(*arc, path);
        AcDbObjectId made;
        if (db::appendLike(id, arc, made) != Acad::eOk)
            return {};
        // Erased only once the arc is in the drawing, so a failed append leaves the circle in
        // place.
        if (AcDbEntity* whole = openForWrite<AcDbEntity>(id)) {
            whole->erase();
            whole->close();
        }
        return made;
    }
    case EditableCurve::Kind::Polyline: {
        AcDbPolyline* polyline = openForWrite<AcDbPolyline>(id);
        if (!polyline)
            return {};
        std::vector<db::PolylineVertex> vertices;
        const double width = polyline->raw().constantWidth;
        // Reads a bulge for each vertex, so the path must hold at least as many bulges as
        // vertices. Both widths of every vertex come from the polyline's constant width.
        for (std::size_t i = 0; i < path.vertices.size(); ++i)
            vertices.push_back({{path.vertices[i].x, path.vertices[i].y, 0.0}, width, width, path.bulges[i], 0});
        const bool done = polyline->setVertices(std::move(vertices)) == Acad::eOk && polyline->setClosed(path.closed) == Acad::eOk;
        polyline->close();
        return done ? id : AcDbObjectId();
    }
    }
    return {};
}

// Copies first and then reshapes the copy, so the source is never opened for change here. The
// result may differ from the copy's id when a circle became an arc.
AcDbObjectId appendWithPath(AcDbObjectId source, EditableCurve::Kind kind, const geom::Polyline& path)
{
    AcDbObjectId copy;
    if (db::appendCopy(source, copy) != Acad::eOk)
        return {};
    const AcDbObjectId placed = putPath(copy, kind, path);
    // Without this, a failed reshape would leave an unchanged duplicate lying on the source.
    if (placed.isNull())
        if (AcDbEntity* unplaced = openForWrite<AcDbEntity>(copy)) {
            unplaced->erase();
            unplaced->close();
        }
    return placed;
}

}  // namespace wb::editor
