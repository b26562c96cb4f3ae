// TRIM and EXTEND: the cutting (or boundary) edges are chosen first — Enter at once takes every
// object of the space — then each object picked is cut back to the edges either side of the pick
// (TRIM: a piece between two edges goes and the object splits in two; a circle cut twice becomes
// an arc), or its end nearer the pick goes on along its line or circle to the first edge it meets
// (EXTEND). Lines, arcs, circles (TRIM) and lightweight polylines; eRase (TRIM) erases the pick.
// Undo takes the last change of the command back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/EditableCurve.h"
#include "workbench/editor/commands/ObjectPick.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/OpenForWrite.h"
#include "workbench/geom/EntityGeometry.h"
#include "workbench/geom/Intersect.h"

namespace wb::editor {
namespace {

using geom::Vec2;

// Places this close count as one: an edge through a vertex is met by both its segments.
constexpr double SAME_PLACE = 1e-9;

struct Edge {
    AcDbObjectId entity;
    geom::Curve curve;
};

std::vector<Edge> edgesOf(Host& host, const std::vector<AcDbObjectId>& chosen)
{
    const db::DatabaseImpl& db = db::impl(host.drawing());
    std::vector<Edge> out;
    for (AcDbObjectId id : chosen)
        if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id))
            for (const geom::Shape& shape : geom::geometryOf(*entity).shapes)
                for (const geom::Curve& curve : shape.curves)
                    if (!std::holds_alternative<geom::Point>(curve))
                        out.push_back({id, curve});
    return out;
}

// "Select objects or <select all>: " — Enter at once: every object of the current space.
std::optional<std::vector<AcDbObjectId>> chooseEdges(Host& host)
{
    std::optional<std::vector<AcDbObjectId>> chosen = selectObjects(host, "\nSelect objects or <select all>: ");
    if (chosen && chosen->empty()) {
        const db::DatabaseImpl& db = db::impl(host.drawing());
        for (AcDbObjectId id : db.entitiesOf(currentSpaceOf(host)))
            if (!db.isErased(id))
                chosen->push_back(id);
    }
    return chosen;
}

// The places along the path where the edges (other than the path's own entity) cross it.
std::vector<double> crossingsOf(const geom::Polyline& path, AcDbObjectId self, const std::vector<Edge>& edges)
{
    std::vector<double> places;
    for (std::size_t i = 0; i < path.segmentCount(); ++i) {
        const geom::Curve segment = path.segment(i);
        for (const Edge& edge : edges)
            if (edge.entity != self)
                for (const geom::Crossing& c : geom::intersections(segment, edge.curve))
                    places.push_back(static_cast<double>(i) + std::clamp(c.first, 0.0, 1.0));
    }
    // Round a closed path its end is its start.
    const double count = static_cast<double>(path.segmentCount());
    if (path.closed)
        for (double& place : places)
            if (place > count - SAME_PLACE)
                place = 0.0;
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end(), [](double a, double b) { return b - a < SAME_PLACE; }),
                 places.end());
    return places;
}

// An undoable change of the command: the entities it changed, as they were, and what it made.
struct Step {
    std::vector<std::pair<AcDbObjectId, EditableCurve>> before;
    std::vector<AcDbObjectId> made;
    std::vector<AcDbObjectId> erased;
};

void unerase(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) == Acad::eOk) {
        object->erase(false);
        object->close();
    }
}

void undoStep(const Step& step)
{
    for (AcDbObjectId id : step.made)
        takeBack(id);
    for (AcDbObjectId id : step.erased)
        unerase(id);
    for (const auto& [id, curve] : step.before)
        putPath(id, curve.kind, curve.path);
}

enum class Outcome { Done, NoEdge, CannotChange };

Outcome trimAt(const EditableCurve& curve, AcDbObjectId id, Vec2 picked, const std::vector<Edge>& edges, Step& step)
{
    const geom::Polyline& path = curve.path;
    const double count = static_cast<double>(path.segmentCount());
    std::vector<double> places = crossingsOf(path, id, edges);
    const double at = geom::placeNearest(path, picked);
    if (!path.closed) {
        // An edge through an end cuts nothing off.
        std::erase_if(places, [count](double p) { return p < SAME_PLACE || p > count - SAME_PLACE; });
        const auto after = std::upper_bound(places.begin(), places.end(), at);
        const std::optional<double> hi = after == places.end() ? std::nullopt : std::optional<double>(*after);
        const std::optional<double> lo = after == places.begin() ? std::nullopt : std::optional<double>(*(after - 1));
        if (!lo && !hi)
            return Outcome::NoEdge;
        step.before.push_back({id, curve});
        if (lo && hi) {
            const AcDbObjectId rest = appendWithPath(id, curve.kind, geom::piece(path, *hi, count));
            if (!rest.isNull())
                step.made.push_back(rest);
        }
        const geom::Polyline kept = lo ? geom::piece(path, 0.0, *lo) : geom::piece(path, *hi, count);
        return putPath(id, curve.kind, kept).isNull() ? Outcome::CannotChange : Outcome::Done;
    }
    if (places.size() < 2)
        return Outcome::NoEdge;
    const auto after = std::upper_bound(places.begin(), places.end(), at);
    const double hi = after == places.end() ? places.front() : *after;
    const double lo = after == places.begin() ? places.back() : *(after - 1);
    const geom::Polyline kept = geom::piece(path, hi, lo);
    const AcDbObjectId result = putPath(id, curve.kind, kept);
    if (result.isNull())
        return Outcome::CannotChange;
    if (result == id) {
        step.before.push_back({id, curve});
    } else {
        step.erased.push_back(id);
        step.made.push_back(result);
    }
    return Outcome::Done;
}

Outcome extendAt(const EditableCurve& curve, AcDbObjectId id, Vec2 picked, const std::vector<Edge>& edges, Step& step)
{
    if (curve.path.closed)
        return Outcome::CannotChange;
    geom::Polyline path = curve.path;
    const std::size_t count = path.segmentCount();
    const bool atEnd = geom::placeNearest(path, picked) > static_cast<double>(count) / 2.0;
    const std::size_t index = atEnd ? count - 1 : 0;
    const geom::Curve segment = path.segment(index);
    std::optional<double> reach;
    for (const Edge& edge : edges) {
        if (edge.entity == id)
            continue;
        for (const geom::Crossing& c : geom::intersections(segment, edge.curve, geom::Extended{true, false})) {
            if (atEnd && c.first > 1.0 + SAME_PLACE && (!reach || c.first < *reach))
                reach = c.first;
            if (!atEnd && c.first < -SAME_PLACE && (!reach || c.first > *reach))
                reach = c.first;
        }
    }
    if (!reach)
        return Outcome::NoEdge;
    const geom::Curve longer = atEnd ? geom::piece(segment, 0.0, *reach) : geom::piece(segment, *reach, 1.0);
    const auto* arc = std::get_if<geom::Arc>(&longer);
    path.bulges[index] = arc ? geom::bulgeOf(*arc) : 0.0;
    if (atEnd)
        path.vertices.back() = geom::endPoint(longer);
    else
        path.vertices.front() = geom::startPoint(longer);
    step.before.push_back({id, curve});
    return putPath(id, curve.kind, path).isNull() ? Outcome::CannotChange : Outcome::Done;
}

void trimOrExtend(Host& host, bool trimming)
{
    host.transcript().write("\nCurrent settings: Projection=UCS, Edge=None");
    host.transcript().write(trimming ? "\nSelect cutting edges ..." : "\nSelect boundary edges ...");
    const std::optional<std::vector<AcDbObjectId>> chosen = chooseEdges(host);
    if (!chosen)
        return;
    std::vector<Step> steps;
    for (;;) {
        const ObjectAnswer picked =
            trimming ? pickObject(host, "\nSelect object to trim or [eRase/Undo]: ", {"eRase", "Undo"})
                     : pickObject(host, "\nSelect object to extend or [Undo]: ", {"Undo"});
        if (picked.kind == ObjectAnswer::Kind::Keyword && picked.keyword == "Undo") {
            if (steps.empty()) {
                host.transcript().write("\nCommand has been completely undone.");
                continue;
            }
            undoStep(steps.back());
            steps.pop_back();
            continue;
        }
        if (picked.kind == ObjectAnswer::Kind::Keyword) {
            const std::optional<std::vector<AcDbObjectId>> gone = selectObjects(host, "\nSelect objects to erase: ");
            if (!gone)
                return;
            Step step;
            for (AcDbObjectId id : *gone)
                if (AcDbEntity* entity = openForWrite<AcDbEntity>(id)) {
                    entity->erase();
                    entity->close();
                    step.erased.push_back(id);
                }
            steps.push_back(step);
            continue;
        }
        if (picked.kind != ObjectAnswer::Kind::Picked)
            return;
        const auto* entity = AcDbEntity::cast(db::impl(host.drawing()).peek(picked.entity));
        const std::optional<EditableCurve> curve = entity ? editableCurveOf(*entity) : std::nullopt;
        // Edges of objects changed by the command are taken as they are now.
        const std::vector<Edge> edges = edgesOf(host, *chosen);
        const AcGePoint3d world = host.prompts().toWorld(picked.point);
        Step step;
        const Outcome outcome = !curve ? Outcome::CannotChange
                                : trimming ? trimAt(*curve, picked.entity, {world.x, world.y}, edges, step)
                                           : extendAt(*curve, picked.entity, {world.x, world.y}, edges, step);
        if (outcome == Outcome::Done)
            steps.push_back(step);
        else if (outcome == Outcome::NoEdge)
            host.transcript().write(trimming ? "\nObject does not intersect an edge." : "\nNo edge in that direction.");
        else
            host.transcript().write(trimming ? "\nCannot trim this object." : "\nCannot extend this object.");
    }
}

}  // namespace

void trimCommand(Host& host) { trimOrExtend(host, true); }

void extendCommand(Host& host) { trimOrExtend(host, false); }

}  // namespace wb::editor
