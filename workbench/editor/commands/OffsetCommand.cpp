// OFFSET: a copy of a line, arc, circle or lightweight polyline at a distance to the side a
// point shows, or through a point (Through); Erase takes the source away after each offset.
// Objects are offset one after another until Exit or Enter; Undo takes the last offset back.
// OFFSETDIST keeps the distance (negative: Through), OFFSETERASE the choice to erase.
#include <cmath>
#include <optional>
#include <vector>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/EditableCurve.h"
#include "workbench/editor/commands/NumberPrompt.h"
#include "workbench/editor/commands/ObjectPick.h"
#include "workbench/editor/commands/OpenForWrite.h"
#include "workbench/geom/Distance.h"
#include "workbench/geom/Offset.h"

namespace wb::editor {
namespace {

using geom::Vec2;

// What the distance prompt decided. Erase is not a final answer: offsetCommand settles it and asks
// for the distance again.
enum class Setting { Distance, Through, Erase, Cancel };

struct DistanceAnswer {
    Setting setting = Setting::Cancel;
    // Read only when the setting is Distance.
    double distance = 0.0;
};

// "Specify offset distance or [Through/Erase] <…>: " — a number, two points, an option, or
// Enter for the distance kept.
DistanceAnswer askOffsetDistance(Host& host)
{
    // A negative value stands for Through, both in the default shown and in what Enter returns.
    const double kept = host.variables().real("OFFSETDIST");
    const std::string shown = kept < 0.0 ? "Through" : shownReal(host, kept);
    for (;;) {
        const Reply reply = host.commandLine().ask("\nSpecify offset distance or [Through/Erase] <" + shown + ">: ");
        if (!reply.isText())
            return {};
        if (reply.text.empty())
            return kept < 0.0 ? DistanceAnswer{Setting::Through} : DistanceAnswer{Setting::Distance, kept};
        const std::string keyword = matchKeyword(reply.text, {"Through", "Erase"});
        if (!keyword.empty())
            return {keyword == "Through" ? Setting::Through : Setting::Erase};
        // A number is tried before a point, so "5" is a distance, and only text that does not
        // parse as a number can start a distance by two points.
        if (const std::optional<double> typed = parseReal(reply.text)) {
            if (*typed > 0.0)
                return {Setting::Distance, *typed};
            host.transcript().write("\nValue must be positive and nonzero.");
            continue;
        }
        if (const std::optional<AcGePoint3d> first = parseTypedPoint(host, reply.text)) {
            const PointAnswer second = askPoint(host, &*first, "\nSpecify second point: ");
            // Enter at the second point ends the command just as cancelling does, since the
            // default answer is Cancel.
            if (second.kind != PointAnswer::Kind::Point)
                return {};
            // Measured in plan, without z: from (0,0) to (3,4) gives 5. Two equal points give 0
            // and the question starts over.
            const double d = std::hypot(second.point.x - first->x, second.point.y - first->y);
            if (d > 0.0)
                return {Setting::Distance, d};
            host.transcript().write("\nValue must be positive and nonzero.");
            continue;
        }
        host.transcript().write("\nRequires numeric distance, two points, or option keyword.");
    }
}

// Yes or No for OFFSETERASE; false when cancelled.
bool askErase(Host& host)
{
    for (;;) {
        const bool erasing = host.variables().integer("OFFSETERASE") != 0;
        const Reply reply = host.commandLine().ask(std::string("\nErase source object after offsetting? [Yes/No] <") +
                                                   (erasing ? "Yes" : "No") + ">: ");
        if (!reply.isText())
            return false;
        // Enter takes the setting shown, which is then simply stored again.
        const std::string keyword = reply.text.empty() ? (erasing ? "Yes" : "No") : matchKeyword(reply.text, {"Yes", "No"});
        if (!keyword.empty()) {
            host.variables().put("OFFSETERASE", keyword == "Yes" ? 1 : 0);
            return true;
        }
        host.transcript().write("\nInvalid option keyword.");
    }
}

// The signed distance (positive: left of the path as it runs) that puts the offset on the side of
// `p`, or through it.
double signedDistance(const geom::Polyline& path, Vec2 p, std::optional<double> distance)
{
    const double place = geom::placeNearest(path, p);
    // The whole part of the place is the segment's index: 1.4 lies on segment 1. The end of an
    // open path of three segments, place 3.0, would be one too far and is held to 2. The path
    // needs at least one segment, or the subtraction wraps round.
    const std::size_t index = std::min(static_cast<std::size_t>(place), path.segmentCount() - 1);
    const geom::Curve segment = path.segment(index);
    const double side = geom::sideOf(segment, p);
    // Without a distance the point's own distance from that segment is used. On side -1, a
    // distance of 5 gives -5, and a through point 2.5 away gives -2.5.
    return side * (distance ? *distance : geom::distanceTo(segment, p));
}

// One offset of this run, with what Undo needs to reverse it; a null erased id means the source
// was left in place.
struct Made {
    AcDbObjectId offset;
    AcDbObjectId erased;  // the source, when Erase is on
};

}  // namespace

// The settings are fixed first, then objects are offset one by one. Each success is pushed on a
// list that Undo takes from the end, so the list lives only as long as the command.
void offsetCommand(Host& host)
{
    // Empty means Through, for the rest of the command.
    std::optional<double> distance;
    for (;;) {
        host.transcript().write(std::string("\nCurrent settings: Erase source=") +
                                (host.variables().integer("OFFSETERASE") != 0 ? "Yes" : "No"));
        const DistanceAnswer answer = askOffsetDistance(host);
        if (answer.setting == Setting::Cancel)
            return;
        if (answer.setting == Setting::Erase) {
            if (!askErase(host))
                return;
            // Going round again shows the settings line with the new erase choice.
            continue;
        }
        if (answer.setting == Setting::Distance)
            distance = answer.distance;
        // Through is stored as -1, which askOffsetDistance reads back as negative the next time.
        host.variables().put("OFFSETDIST", distance ? *distance : -1.0);
        break;
    }
    std::vector<Made> made;
    for (;;) {
        const ObjectAnswer picked =
            pickObject(host, "\nSelect object to offset or [Exit/Undo] <Exit>: ", {"Exit", "Undo"});
        if (picked.kind == ObjectAnswer::Kind::Keyword && picked.keyword == "Undo") {
            if (made.empty()) {
                host.transcript().write("\nNothing to undo.");
                continue;
            }
            takeBack(made.back().offset);
            if (!made.back().erased.isNull()) {
                AcDbObject* source = nullptr;
                // The last argument allows an erased object to be opened, without which the source
                // could not be reached; erase(false) then brings it back.
                if (acdbOpenAcDbObject(source, made.back().erased, AcDb::kForWrite, true) == Acad::eOk) {
                    source->erase(false);
                    source->close();
                }
            }
            made.pop_back();
            continue;
        }
        // Exit, Enter and cancel all end here, and the offsets already made stay.
        if (picked.kind != ObjectAnswer::Kind::Picked)
            return;
        const auto* entity = AcDbEntity::cast(db::impl(host.drawing()).peek(picked.entity));
        // The curve is read afresh for each pick, and an entity with no editable form is refused
        // before a side is asked for.
        const std::optional<EditableCurve> curve = entity ? editableCurveOf(*entity) : std::nullopt;
        if (!curve) {
            host.transcript().write("\nCannot offset that object.");
            continue;
        }
        const PointAnswer side =
            distance ? askPoint(host, nullptr, "\nSpecify point on side to offset or [Exit/Undo] <Exit>: ", {"Exit", "Undo"})
                     : askPoint(host, nullptr, "\nSpecify through point or [Exit/Undo] <Exit>: ", {"Exit", "Undo"});
        // Undo at this prompt only lets go of the picked object and returns to the object prompt;
        // the offsets made so far are untouched.
        if (side.kind == PointAnswer::Kind::Keyword && side.keyword == "Undo")
            continue;
        if (side.kind != PointAnswer::Kind::Point)
            return;
        const AcGePoint3d world = host.prompts().toWorld(side.point);
        // The side point is taken to world coordinates first, to be measured against the curve's
        // path.
        const double by = signedDistance(curve->path, {world.x, world.y}, distance);
        // A zero distance means the point lies on the curve and there is no side to go to. That
        // case, a failed offset and a failed append all end as a null id, so one message serves
        // them.
        const std::optional<geom::Polyline> moved = by == 0.0 ? std::nullopt : geom::offsetPolyline(curve->path, by);
        const AcDbObjectId offset = moved ? appendWithPath(picked.entity, curve->kind, *moved) : AcDbObjectId();
        if (offset.isNull()) {
            host.transcript().write("\nCannot offset that object at that distance.");
            continue;
        }
        Made step{offset, {}};
        // The source is erased only once its offset exists, because appendWithPath is given the
        // source's id. If it cannot be opened it stays, and erased stays null so that Undo does
        // not try to restore it.
        if (host.variables().integer("OFFSETERASE") != 0)
            if (AcDbEntity* source = openForWrite<AcDbEntity>(picked.entity)) {
                source->erase();
                source->close();
                step.erased = picked.entity;
            }
        made.push_back(step);
    }
}

}  // namespace wb::editor
