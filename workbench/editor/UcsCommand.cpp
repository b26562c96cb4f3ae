// UCS: Origin moves the current UCS's origin (UCSORG; PUCSORG in paper space), World puts it back.
// Only the origin is kept: the add-on applies no UCS axes.
#include "host/adsdef.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/HostCommands.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

void ucsCommand(Host& host)
{
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter an option [Origin/World] <World>: ");
        if (!reply.isText())
            return;
        const std::string keyword = reply.text.empty() ? "World" : matchKeyword(reply.text, {"Origin", "World"});
        if (keyword == "World") {
            host.variables().put("UCSORG", AcGePoint3d::kOrigin);
            return;
        }
        if (keyword == "Origin") {
            AcGePoint3d origin;
            const int got = host.prompts().getPoint(nullptr, "\nSpecify new origin point <0,0,0>: ", origin);
            if (got == RTNORM)
                host.variables().put("UCSORG", host.prompts().toWorld(origin));
            return;
        }
        host.transcript().write("\nInvalid option keyword.");
    }
}

}  // namespace wb::editor
