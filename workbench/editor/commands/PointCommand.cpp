// POINT: one point entity at the point given, in the current space.
#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"

namespace wb::editor {

void pointCommand(Host& host)
{
    const PointAnswer at = askPoint(host, nullptr, "\nSpecify a point: ");
    if (at.kind == PointAnswer::Kind::Point)
        appendToCurrentSpace(host, new AcDbPoint(host.prompts().toWorld(at.point)));
}

}  // namespace wb::editor
