// OSNAP (also -OSNAP): the running object snap modes, typed as a list of their names
// ("end,mid,int"; "none" for none). The modes are OSMODE's bits; F3's suspension is left as it is.
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ObjectSnaps.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"

namespace wb::editor {

void osnapCommand(Host& host)
{
    SystemVariables& variables = host.variables();
    const int osmode = variables.integer("OSMODE");
    host.transcript().write("\nCurrent osnap modes: " + snapModeNames(osmode & snap::ALL));
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter list of object snap modes: ");
        if (!reply.isText() || reply.text.empty())
            return;
        if (const std::optional<int> modes = parseSnapModes(reply.text)) {
            variables.set("OSMODE", (osmode & ~snap::ALL) | *modes);
            return;
        }
        host.transcript().write("\nUnknown object snap mode. Use ENDpoint, MIDpoint, CENter, NODe, QUAdrant, "
                                "INTersection, INSertion, PERpendicular, NEArest or NONe, separated by commas.");
    }
}

}  // namespace wb::editor
