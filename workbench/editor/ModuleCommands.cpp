// ARXLOAD and ARXUNLOAD. A module is named by its absolute path, or by a name found in the
// trusted folders of the support path (".arx" may be left out), or by the application name of its
// demand-load entry.
#include <filesystem>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/DemandLoading.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/HostCommands.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

void arxLoadCommand(Host& host)
{
    const Reply reply = host.commandLine().ask("\nEnter the module to load: ", Terminator::EnterOnly);
    if (!reply.isText() || reply.text.empty())
        return;
    if (const auto file = host.supportPath().findModule(reply.text)) {
        if (const auto refused = host.modules().load(*file))
            host.transcript().write("\n" + *refused);
        return;
    }
    if (demandLoadModuleForApplication(reply.text))
        host.modules().loadForApplication(reply.text);
    else
        host.transcript().write("\n" + moduleNotFound(reply.text));
}

void arxUnloadCommand(Host& host)
{
    const Reply reply = host.commandLine().ask("\nEnter the module to unload: ", Terminator::EnterOnly);
    if (!reply.isText() || reply.text.empty())
        return;
    if (const auto refused = host.modules().unload(reply.text))
        host.transcript().write("\n" + *refused);
    else
        host.transcript().write("\n" + reply.text + " unloaded.");
}

}  // namespace wb::editor
