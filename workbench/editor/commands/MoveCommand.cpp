// MOVE: the selected entities by the displacement from a base point to a second point; Enter at
// the second point takes the base point itself as the displacement.
#include <set>
#include <string>

#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/EntityMove.h"
#include "workbench/editor/commands/ObjectSelection.h"

namespace wb::editor {

void moveCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    const PointAnswer base = askPoint(host, nullptr, "\nSpecify base point: ");
    if (base.kind != PointAnswer::Kind::Point)
        return;
    const PointAnswer second =
        askPoint(host, &base.point, "\nSpecify second point or <use first point as displacement>: ");
    Vec2 displacement;
    if (second.kind == PointAnswer::Kind::Point)
        displacement = {second.point.x - base.point.x, second.point.y - base.point.y};
    else if (second.kind == PointAnswer::Kind::Enter)
        displacement = {base.point.x, base.point.y};
    else
        return;
    std::size_t notMoved = 0;
    std::set<std::string> refused;
    for (AcDbObjectId id : *chosen) {
        const MoveOutcome outcome = moveEntity(id, displacement);
        if (outcome.moved)
            continue;
        ++notMoved;
        if (!outcome.refusedType.empty())
            refused.insert(outcome.refusedType);
    }
    if (notMoved == 0)
        return;
    std::string types;
    for (const std::string& type : refused)
        types += (types.empty() ? "" : ", ") + type;
    host.transcript().write("\n" + std::to_string(notMoved) + " not moved" +
                            (types.empty() ? std::string(".") : ": " + types + " cannot be moved (kept as the file has it)."));
}

}  // namespace wb::editor
