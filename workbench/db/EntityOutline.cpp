#include "workbench/db/EntityOutline.h"

#include "workbench/db/Entities.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/ForeignEntity.h"

namespace wb::db {
namespace {

void addVertices(EntityOutline& out, const std::vector<PolylineVertex>& vertices, double elevation, bool closed)
{
    for (const PolylineVertex& v : vertices) {
        out.points.emplace_back(v.point.x, v.point.y, elevation == 0.0 ? v.point.z : elevation);
        out.bulges.push_back(v.bulge);
    }
    out.closed = closed;
}

}  // namespace

std::optional<EntityOutline> outlineOf(const AcDbEntity& entity)
{
    EntityOutline out;
    out.dxfType = entityTypeName(entity);
    if (const auto* foreign = dynamic_cast<const ForeignEntity*>(&entity)) {
        out.points = foreign->points();
        out.radius = foreign->radius;
        out.startAngle = foreign->startAngle;
        out.endAngle = foreign->endAngle;
        out.bulges = foreign->bulges;
        out.closed = foreign->closed;
    } else if (const auto* line = AcDbLine::cast(&entity)) {
        out.points = {line->startPoint(), line->endPoint()};
    } else if (const auto* circle = AcDbCircle::cast(&entity)) {
        out.points = {circle->center()};
        out.radius = circle->radius();
    } else if (const auto* arc = AcDbArc::cast(&entity)) {
        out.points = {arc->center()};
        out.radius = arc->radius();
        out.startAngle = arc->startAngle();
        out.endAngle = arc->endAngle();
    } else if (const auto* point = AcDbPoint::cast(&entity)) {
        out.points = {point->position()};
    } else if (const auto* trace = AcDbTrace::cast(&entity)) {
        for (int k = 0; k < 4; ++k)
            out.points.push_back(trace->pointAt(k));
    } else if (const auto* lw = AcDbPolyline::cast(&entity)) {
        addVertices(out, lw->vertices(), lw->elevation(), lw->isClosed());
    } else if (const auto* flat = AcDb2dPolyline::cast(&entity)) {
        addVertices(out, flat->vertices(), 0.0, flat->isClosed());
    } else if (const auto* hatch = AcDbHatch::cast(&entity)) {
        out.points = hatch->outline();
    } else if (!AcDbEllipse::cast(&entity) && !AcDbSpline::cast(&entity) && !AcDbLeader::cast(&entity)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace wb::db
