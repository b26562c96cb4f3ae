#include "workbench/editor/HostCommands.h"

#include "workbench/editor/BuiltinCommands.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/commands/DrawingCommands.h"

namespace wb::editor {

void registerHostCommands(Host& host)
{
    BuiltinCommands& builtins = host.builtins();
    Host* h = &host;
    builtins.add({"REGEN", [h] { regenCommand(*h); }, true, true});
    builtins.add({"ZOOM", [h] { zoomCommand(*h); }, true, true});
    builtins.add({"UCS", [h] { ucsCommand(*h); }, true, true});
    builtins.add({"U", [h] { undoCommand(*h); }, false, false});
    builtins.add({"REDO", [h] { redoCommand(*h); }, false, false});
    builtins.add({"ARXLOAD", [h] { arxLoadCommand(*h); }, true, false});
    builtins.add({"ARXUNLOAD", [h] { arxUnloadCommand(*h); }, true, false});
    registerDrawingCommands(host);
}

}  // namespace wb::editor
