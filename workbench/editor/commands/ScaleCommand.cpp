// SCALE: the selection about a base point by a factor typed or shown by a point (its distance
// from the base point); Copy scales copies and leaves the originals.
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

void scaleCommand(Host& host)
{
    const auto chosen = selectWithBasePoint(host);
    if (!chosen)
        return;
    const AcGePoint3d base = host.prompts().toWorld(chosen->base);
    placeByMeasure(
        host, *chosen, [&] { return askDistance(host, chosen->base, "\nSpecify scale factor or [Copy]: ", {"Copy"}); },
        std::nullopt, "Scaling a copy of the selected objects.",
        [&](double factor) { return db::Transform::scaling(factor, base); }, "scaled");
}

}  // namespace wb::editor
