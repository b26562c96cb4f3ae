// MOVE: the selected entities by the displacement from a base point to a second point; Enter at
// the second point takes the base point itself as the displacement.
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/PlacedEntities.h"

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
    db::Transform displacement;
    if (second.kind == PointAnswer::Kind::Point)
        displacement = db::Transform::translation(second.point.x - base.point.x, second.point.y - base.point.y);
    else if (second.kind == PointAnswer::Kind::Enter)
        displacement = db::Transform::translation(base.point.x, base.point.y);
    else
        return;
    sayRefused(host, placeEntities(*chosen, displacement), "moved");
}

}  // namespace wb::editor
