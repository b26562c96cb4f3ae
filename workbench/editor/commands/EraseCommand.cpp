// ERASE: the selected entities are erased (undo brings them back).
#include "host/dbmain.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"

namespace wb::editor {

void eraseCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen)
        return;
    for (AcDbObjectId id : *chosen) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->erase();
        entity->close();
    }
}

}  // namespace wb::editor
