// ROTATE: the selection about a base point by an angle typed in degrees or shown by a point;
// Copy rotates copies and leaves the originals.
#include <numbers>

#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

void rotateCommand(Host& host)
{
    host.transcript().write("\nCurrent positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0");
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    const PointAnswer base = askPoint(host, nullptr, "\nSpecify base point: ");
    if (base.kind != PointAnswer::Kind::Point)
        return;
    bool copies = false;
    for (;;) {
        const MeasureAnswer angle = askAngle(host, base.point, "\nSpecify rotation angle or [Copy] <0>: ", {"Copy"});
        if (angle.kind == MeasureAnswer::Kind::Keyword) {
            copies = true;
            host.transcript().write("\nRotating a copy of the selected objects.");
            continue;
        }
        if (angle.kind == MeasureAnswer::Kind::Cancel)
            return;
        const double radians = angle.kind == MeasureAnswer::Kind::Value ? angle.value : 0.0;
        const db::Transform rotation = db::Transform::rotation(radians, host.prompts().toWorld(base.point));
        sayRefused(host, copies ? placeCopies(*chosen, rotation) : placeEntities(*chosen, rotation), "rotated");
        return;
    }
}

}  // namespace wb::editor
