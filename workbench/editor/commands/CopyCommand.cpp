// COPY: copies of the selection, one set for each second point, until Enter (Exit) or Escape;
// Undo takes the last set back. Enter at the first second point takes the base point itself as
// the displacement and ends. Every set of the command is one undo step.
#include <vector>

#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {
void copyCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    host.transcript().write("\nCurrent settings:  Copy mode = Multiple");
    const PointAnswer base = askPoint(host, nullptr, "\nSpecify base point or [Displacement] <Displacement>: ",
                                      {"Displacement"});
    if (base.kind == PointAnswer::Kind::Cancel)
        return;
    if (base.kind != PointAnswer::Kind::Point) {
        const PointAnswer displacement = askPoint(host, nullptr, "\nSpecify displacement: ");
        if (displacement.kind == PointAnswer::Kind::Point)
            sayRefused(host, placeCopies(*chosen, db::Transform::translation(displacement.point.x, displacement.point.y)),
                       "copied");
        return;
    }
    std::vector<std::vector<AcDbObjectId>> sets;
    for (;;) {
        const PointAnswer second =
            sets.empty() ? askPoint(host, &base.point, "\nSpecify second point or <use first point as displacement>: ")
                         : askPoint(host, &base.point, "\nSpecify second point or [Exit/Undo] <Exit>: ", {"Exit", "Undo"});
        if (second.kind == PointAnswer::Kind::Enter && sets.empty()) {
            sayRefused(host, placeCopies(*chosen, db::Transform::translation(base.point.x, base.point.y)), "copied");
            return;
        }
        if (second.kind == PointAnswer::Kind::Keyword && second.keyword == "Undo") {
            for (AcDbObjectId copy : sets.back())
                takeBack(copy);
            sets.pop_back();
            continue;
        }
        if (second.kind != PointAnswer::Kind::Point)
            return;
        const Placed copies = placeCopies(
            *chosen, db::Transform::translation(second.point.x - base.point.x, second.point.y - base.point.y));
        if (sets.empty())
            sayRefused(host, copies, "copied");
        if (copies.entities.empty())
            return;
        sets.push_back(copies.entities);
    }
}

}  // namespace wb::editor
