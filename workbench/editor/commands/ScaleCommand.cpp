// SCALE: the selection about a base point by a factor typed or shown by a point (its distance
// from the base point); Copy scales copies and leaves the originals.
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

void scaleCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    const PointAnswer base = askPoint(host, nullptr, "\nSpecify base point: ");
    if (base.kind != PointAnswer::Kind::Point)
        return;
    bool copies = false;
    for (;;) {
        const MeasureAnswer factor = askDistance(host, base.point, "\nSpecify scale factor or [Copy]: ", {"Copy"});
        if (factor.kind == MeasureAnswer::Kind::Keyword) {
            copies = true;
            host.transcript().write("\nScaling a copy of the selected objects.");
            continue;
        }
        if (factor.kind == MeasureAnswer::Kind::Enter) {
            host.transcript().write("\nRequires numeric distance or second point.");
            continue;
        }
        if (factor.kind != MeasureAnswer::Kind::Value)
            return;
        const db::Transform scaling = db::Transform::scaling(factor.value, host.prompts().toWorld(base.point));
        sayRefused(host, copies ? placeCopies(*chosen, scaling) : placeEntities(*chosen, scaling), "scaled");
        return;
    }
}

}  // namespace wb::editor
