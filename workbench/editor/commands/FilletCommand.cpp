// FILLET of two lines: with radius 0 both are trimmed or extended to the point where they meet,
// each keeping the part on the side it was picked; with a radius, an arc of that radius tangent
// to both joins them and the lines end where it touches them. Radius sets FILLETRAD.
#include <cmath>
#include <optional>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityCopy.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/NumberPrompt.h"
#include "workbench/editor/commands/ObjectPick.h"
#include "workbench/editor/commands/OpenForWrite.h"
#include "workbench/geom/Intersect.h"

namespace wb::editor {
namespace {

using geom::Vec2;

struct PickedLine {
    AcDbObjectId id;
    geom::Segment segment;
    Vec2 picked;
};

// A line picked at "Select … object"; nothing when cancelled. Other objects are refused.
std::optional<PickedLine> pickLine(Host& host, const std::string& prompt, bool& radiusAsked)
{
    for (;;) {
        const ObjectAnswer answer = radiusAsked ? pickObject(host, prompt) : pickObject(host, prompt, {"Radius"});
        if (answer.kind == ObjectAnswer::Kind::Keyword) {
            const double current = host.variables().real("FILLETRAD");
            for (;;) {
                const std::optional<double> radius =
                    askReal(host, "\nSpecify fillet radius <" + shownReal(host, current) + ">: ", current, NumberRange::Any);
                if (!radius)
                    return std::nullopt;
                if (*radius >= 0.0) {
                    host.variables().put("FILLETRAD", *radius);
                    break;
                }
                host.transcript().write("\nValue must be positive or zero.");
            }
            radiusAsked = true;
            continue;
        }
        if (answer.kind != ObjectAnswer::Kind::Picked)
            return std::nullopt;
        const auto* line = AcDbLine::cast(db::impl(host.drawing()).peek(answer.entity));
        if (!line) {
            host.transcript().write("\nOnly lines can be filleted.");
            continue;
        }
        const AcGePoint3d world = host.prompts().toWorld(answer.point);
        return PickedLine{answer.entity,
                          {{line->startPoint().x, line->startPoint().y}, {line->endPoint().x, line->endPoint().y}},
                          {world.x, world.y}};
    }
}

// The end of the line that stays: the one on the picked side of the corner.
Vec2 keptEnd(const PickedLine& line, Vec2 corner)
{
    const Vec2 d = line.segment.end - line.segment.start;
    const double at = geom::dot(corner - line.segment.start, d), pickedAt = geom::dot(line.picked - line.segment.start, d);
    return pickedAt > at ? line.segment.end : line.segment.start;
}

void putLine(AcDbObjectId id, Vec2 from, Vec2 to)
{
    AcDbLine* line = openForWrite<AcDbLine>(id);
    if (!line)
        return;
    const double z = line->startPoint().z;
    line->setStartPoint({from.x, from.y, z});
    line->setEndPoint({to.x, to.y, z});
    line->close();
}

}  // namespace

void filletCommand(Host& host)
{
    host.transcript().write("\nCurrent settings: Mode = TRIM, Radius = " + shownReal(host, host.variables().real("FILLETRAD")));
    bool radiusAsked = false;
    const std::optional<PickedLine> first = pickLine(host, "\nSelect first object or [Radius]: ", radiusAsked);
    if (!first)
        return;
    std::optional<PickedLine> second;
    for (;;) {
        second = pickLine(host, "\nSelect second object: ", radiusAsked);
        if (!second)
            return;
        if (second->id != first->id)
            break;
        host.transcript().write("\nCannot fillet an object with itself.");
    }
    const std::vector<geom::Crossing> meet =
        geom::intersections(first->segment, second->segment, geom::Extended{true, true});
    if (meet.size() != 1) {
        host.transcript().write("\nLines are parallel.");
        return;
    }
    const Vec2 corner = meet.front().at;
    const Vec2 far1 = keptEnd(*first, corner), far2 = keptEnd(*second, corner);
    const double radius = host.variables().real("FILLETRAD");
    if (radius == 0.0) {
        putLine(first->id, far1, corner);
        putLine(second->id, corner, far2);
        return;
    }
    // The arc's centre lies on the bisector of the corner, its tangent points r / tan(θ/2) along
    // each line from the corner.
    const double length1 = geom::distance(corner, far1), length2 = geom::distance(corner, far2);
    if (length1 == 0.0 || length2 == 0.0) {
        host.transcript().write("\nThe lines meet at their picked ends: no arc fits.");
        return;
    }
    const Vec2 u1 = (far1 - corner) * (1.0 / length1), u2 = (far2 - corner) * (1.0 / length2);
    const double angle = std::acos(std::clamp(geom::dot(u1, u2), -1.0, 1.0));
    const double along = radius / std::tan(angle / 2.0);
    if (along > length1 || along > length2) {
        host.transcript().write("\nRadius is too large.");
        return;
    }
    const Vec2 t1 = corner + u1 * along, t2 = corner + u2 * along;
    const Vec2 bisector = (u1 + u2) * (1.0 / geom::length(u1 + u2));
    const Vec2 center = corner + bisector * (radius / std::sin(angle / 2.0));
    double start = geom::angleOf(t1 - center), end = geom::angleOf(t2 - center);
    if (geom::cross(t1 - center, t2 - center) < 0.0)
        std::swap(start, end);
    const double z = AcDbLine::cast(db::impl(host.drawing()).peek(first->id))->startPoint().z;
    putLine(first->id, far1, t1);
    putLine(second->id, t2, far2);
    AcDbObjectId arc;
    db::appendLike(first->id, new AcDbArc({center.x, center.y, z}, radius, start, end), arc);
}

}  // namespace wb::editor
