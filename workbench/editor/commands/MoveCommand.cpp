// MOVE: the selected entities by the displacement from a base point to a second point; Enter at
// the second point takes the base point itself as the displacement.
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

void moveCommand(Host& host)
{
    const auto chosen = selectWithBasePoint(host);
    if (!chosen)
        return;
    const PointAnswer second =
        askPoint(host, &chosen->base, "\nSpecify second point or <use first point as displacement>: ");
    db::Transform displacement;
    if (second.kind == PointAnswer::Kind::Point)
        displacement = db::Transform::translation(second.point.x - chosen->base.x, second.point.y - chosen->base.y);
    else if (second.kind == PointAnswer::Kind::Enter)
        displacement = db::Transform::translation(chosen->base.x, chosen->base.y);
    else
        return;
    sayRefused(host, placeEntities(chosen->ids, displacement), "moved");
}

}  // namespace wb::editor
