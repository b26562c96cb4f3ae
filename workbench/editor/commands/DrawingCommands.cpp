#include "workbench/editor/commands/DrawingCommands.h"

#include "workbench/editor/BuiltinCommands.h"
#include "workbench/editor/Host.h"

namespace wb::editor {

void registerDrawingCommands(Host& host)
{
    BuiltinCommands& builtins = host.builtins();
    Host* h = &host;
    builtins.add({"LINE", [h] { lineCommand(*h); }, true, false});
    builtins.add({"TEXT", [h] { textCommand(*h); }, true, false});
    builtins.add({"DTEXT", [h] { textCommand(*h); }, true, false});
    // ERASE and MOVE work on the pick-first set when there is one: it must reach them.
    builtins.add({"ERASE", [h] { eraseCommand(*h); }, true, true});
    builtins.add({"MOVE", [h] { moveCommand(*h); }, true, true});
    builtins.add({"STYLE", [h] { styleCommand(*h); }, true, false});
    builtins.add({"LAYER", [h] { layerCommand(*h); }, true, false});
}

}  // namespace wb::editor
