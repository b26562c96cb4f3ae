// ROTATE: the selection about a base point by an angle typed in degrees or shown by a point;
// Copy rotates copies and leaves the originals.
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

void rotateCommand(Host& host)
{
    host.transcript().write("\nCurrent positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0");
    const auto chosen = selectWithBasePoint(host);
    if (!chosen)
        return;
    const AcGePoint3d base = host.prompts().toWorld(chosen->base);
    placeByMeasure(
        host, *chosen, [&] { return askAngle(host, chosen->base, "\nSpecify rotation angle or [Copy] <0>: ", {"Copy"}); },
        0.0, "Rotating a copy of the selected objects.",
        [&](double radians) { return db::Transform::rotation(radians, base); }, "rotated");
}

}  // namespace wb::editor
