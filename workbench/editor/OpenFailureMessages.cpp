#include "workbench/editor/OpenFailureMessages.h"

#include <iostream>
#include <string>

#include "workbench/editor/Host.h"
#include "workbench/editor/Transcript.h"
#include "workbench/platform/ProcessOpener.h"

namespace wb::editor {

void tellOpenFailuresOnCommandLine()
{
    platform::setOpenFailureListener([](const std::string& message) {
        if (Host* host = Host::current())
            host->transcript().write("\n" + message + ".");
        else
            std::cerr << "zendry: " << message << '\n';
    });
}

}  // namespace wb::editor
