/*
 * Binds command names to the functions that run them, by adding one entry for each name to the
 * host's table of built-in commands. Each entry carries a callback that takes no arguments and
 * supplies the host itself. Some names are aliases that share one function.
 */
#include "workbench/editor/commands/DrawingCommands.h"

#include "workbench/editor/BuiltinCommands.h"
#include "workbench/editor/Host.h"

namespace wb::editor {

// Call it with a host that outlives its table of commands, because every callback stores the
// host's address and dereferences it when the command runs. The last flag of an entry decides
// whether the pick-first set reaches the command, so a new command that edits an existing
// selection needs true there.
void registerDrawingCommands(Host& host)
{
    BuiltinCommands& builtins = host.builtins();
    Host* h = &host;
    builtins.add({"LINE", [h] { lineCommand(*h); }, true, false});
    builtins.add({"TEXT", [h] { textCommand(*h); }, true, false});
    // An alias: both names run textCommand.
    builtins.add({"DTEXT", [h] { textCommand(*h); }, true, false});
    // The editing commands work on the pick-first set when there is one: it must reach them.
    builtins.add({"ERASE", [h] { eraseCommand(*h); }, true, true});
    builtins.add({"MOVE", [h] { moveCommand(*h); }, true, true});
    builtins.add({"COPY", [h] { copyCommand(*h); }, true, true});
    builtins.add({"ROTATE", [h] { rotateCommand(*h); }, true, true});
    builtins.add({"SCALE", [h] { scaleCommand(*h); }, true, true});
    builtins.add({"MIRROR", [h] { mirrorCommand(*h); }, true, true});
    builtins.add({"EXPLODE", [h] { explodeCommand(*h); }, true, true});
    // From here to FILLET the flag is false, so these commands start without the pick-first set.
    builtins.add({"OFFSET", [h] { offsetCommand(*h); }, true, false});
    builtins.add({"TRIM", [h] { trimCommand(*h); }, true, false});
    builtins.add({"EXTEND", [h] { extendCommand(*h); }, true, false});
    builtins.add({"FILLET", [h] { filletCommand(*h); }, true, false});
    builtins.add({"CIRCLE", [h] { circleCommand(*h); }, true, false});
    builtins.add({"ARC", [h] { arcCommand(*h); }, true, false});
    builtins.add({"PLINE", [h] { plineCommand(*h); }, true, false});
    builtins.add({"POINT", [h] { pointCommand(*h); }, true, false});
    builtins.add({"RECTANG", [h] { rectangCommand(*h); }, true, false});
    // The longer spelling runs the same function as RECTANG.
    builtins.add({"RECTANGLE", [h] { rectangCommand(*h); }, true, false});
    builtins.add({"CHPROP", [h] { chpropCommand(*h); }, true, true});
    builtins.add({"MATCHPROP", [h] { matchpropCommand(*h); }, true, false});
    builtins.add({"STYLE", [h] { styleCommand(*h); }, true, false});
    builtins.add({"LAYER", [h] { layerCommand(*h); }, true, false});
    builtins.add({"OSNAP", [h] { osnapCommand(*h); }, true, true});
    builtins.add({"-OSNAP", [h] { osnapCommand(*h); }, true, true});
    // A grip drag keeps the selection it was made on.
    builtins.add({"GRIP_STRETCH", [h] { gripStretchCommand(*h); }, true, true});
}

}  // namespace wb::editor
