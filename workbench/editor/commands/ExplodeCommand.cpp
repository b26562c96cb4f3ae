// EXPLODE: a block reference becomes copies of its block's entities, placed in the reference's
// space as the reference shows them (insertion point, scales, rotation, the block's base point);
// its attributes are erased with it, nested references stay references. A lightweight or 2D polyline
// becomes its lines and arcs, on its layer and with its properties (widths are lost). What cannot
// be exploded stays and is counted; a reference whose block holds what cannot follow the
// placement (a circle under unequal scales) stays whole and is named.
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityCopy.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/Stub.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/OpenForWrite.h"
#include "workbench/geom/Curve.h"

namespace wb::editor {
namespace {

// Block coordinates → the coordinates of the space the reference stands in.
db::Transform placementOf(const AcDbBlockReference& reference, const db::DatabaseImpl& drawing)
{
    AcGePoint3d base = AcGePoint3d::kOrigin;
    if (const auto* block = AcDbBlockTableRecord::cast(drawing.peek(reference.blockTableRecord())))
        base = block->origin();
    const double* scale = db::Access::scale(reference);
    const AcGePoint3d at = reference.position();
    return db::Transform::translation(-base.x, -base.y)
        .then(db::Transform{scale[0], 0.0, 0.0, scale[1], 0.0, 0.0})
        .then(db::Transform::rotation(reference.rotation()))
        .then(db::Transform::translation(at.x, at.y));
}

std::vector<AcDbObjectId> liveEntitiesOf(const db::DatabaseImpl& drawing, AcDbObjectId block)
{
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : drawing.entitiesOf(block))
        if (!drawing.isErased(id))
            out.push_back(id);
    return out;
}

enum class Outcome { Exploded, NotExplodable, Refused };

struct Report {
    std::size_t notExplodable = 0;
    std::set<std::string> refusedTypes;
    std::size_t refused = 0;
};

Outcome explodeReference(Host& host, AcDbObjectId id, const AcDbBlockReference& reference, Report& report)
{
    const db::DatabaseImpl& drawing = wb::db::impl(host.drawing());
    const db::Transform placement = placementOf(reference, drawing);
    const std::vector<AcDbObjectId> inside = liveEntitiesOf(drawing, reference.blockTableRecord());
    std::set<std::string> cannot;
    for (AcDbObjectId part : inside)
        if (const auto* entity = AcDbEntity::cast(drawing.peek(part)); entity && !db::canTransform(*entity, placement))
            cannot.insert(db::entityTypeName(*entity));
    if (!cannot.empty()) {
        report.refusedTypes.insert(cannot.begin(), cannot.end());
        return Outcome::Refused;
    }
    const AcDbObjectId space = id.stub()->owner;
    for (AcDbObjectId part : inside) {
        AcDbObjectId copy;
        if (db::appendCopyTo(part, space, copy) != Acad::eOk)
            continue;
        if (AcDbEntity* placed = openForWrite<AcDbEntity>(copy)) {
            db::transformEntity(*placed, placement);
            placed->close();
        }
    }
    return Outcome::Exploded;
}

// A polyline's segments as lines and arcs at its elevation; none for a fitted 2D polyline,
// whose vertices are not its shape.
std::optional<std::vector<AcDbEntity*>> piecesOf(const AcDbEntity& entity)
{
    std::vector<db::PolylineVertex> vertices;
    bool closed = false;
    double z = 0.0;
    if (const auto* polyline = AcDbPolyline::cast(&entity)) {
        vertices = polyline->vertices();
        closed = polyline->isClosed();
        z = polyline->elevation();
    } else if (auto* polyline2d = AcDb2dPolyline::cast(&entity)) {
        if ((polyline2d->raw().flags & 6) != 0)
            return std::nullopt;
        vertices = polyline2d->vertices();
        closed = polyline2d->isClosed();
        z = polyline2d->raw().elevation.z;
    } else {
        return std::nullopt;
    }
    std::vector<AcDbEntity*> pieces;
    const std::size_t count = closed ? vertices.size() : vertices.size() - (vertices.empty() ? 0 : 1);
    for (std::size_t i = 0; i < count && vertices.size() > 1; ++i) {
        const db::PolylineVertex& from = vertices[i];
        const db::PolylineVertex& to = vertices[(i + 1) % vertices.size()];
        const geom::Vec2 a{from.point.x, from.point.y}, b{to.point.x, to.point.y};
        if (a == b)
            continue;
        if (const std::optional<geom::Arc> arc = geom::arcOfBulge(a, b, from.bulge)) {
            const double first = arc->sweep > 0.0 ? arc->start : arc->start + arc->sweep;
            const double last = first + std::fabs(arc->sweep);
            pieces.push_back(new AcDbArc({arc->center.x, arc->center.y, z}, arc->radius,
                                         std::remainder(first, geom::TURN), std::remainder(last, geom::TURN)));
        } else {
            pieces.push_back(new AcDbLine({a.x, a.y, z}, {b.x, b.y, z}));
        }
    }
    return pieces;
}

Outcome explodeOne(Host& host, AcDbObjectId id, Report& report)
{
    const auto* entity = AcDbEntity::cast(wb::db::impl(host.drawing()).peek(id));
    if (!entity)
        return Outcome::NotExplodable;
    if (const auto* reference = AcDbBlockReference::cast(entity)) {
        if (explodeReference(host, id, *reference, report) == Outcome::Refused)
            return Outcome::Refused;
    } else {
        std::optional<std::vector<AcDbEntity*>> pieces = piecesOf(*entity);
        if (!pieces)
            return Outcome::NotExplodable;
        for (AcDbEntity* piece : *pieces) {
            AcDbObjectId made;
            db::appendLike(id, piece, made);
        }
    }
    if (AcDbEntity* exploded = openForWrite<AcDbEntity>(id)) {
        exploded->erase();
        exploded->close();
    }
    return Outcome::Exploded;
}

}  // namespace

void explodeCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    Report report;
    for (AcDbObjectId id : *chosen) {
        const Outcome outcome = explodeOne(host, id, report);
        if (outcome == Outcome::NotExplodable)
            ++report.notExplodable;
        else if (outcome == Outcome::Refused)
            ++report.refused;
    }
    if (report.notExplodable > 0)
        host.transcript().write("\n" + std::to_string(report.notExplodable) +
                                (report.notExplodable == 1 ? " was" : " were") + " not able to be exploded.");
    if (report.refused > 0) {
        std::string types;
        for (const std::string& type : report.refusedTypes)
            types += (types.empty() ? "" : ", ") + type;
        host.transcript().write("\n" + std::to_string(report.refused) + " block reference" +
                                (report.refused == 1 ? "" : "s") + " not exploded: " + types +
                                " in the block cannot follow its scales.");
    }
}

}  // namespace wb::editor
