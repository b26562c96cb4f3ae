#include "workbench/editor/RegistryProblemMessages.h"

#include <iostream>
#include <string>

#include "workbench/editor/Host.h"
#include "workbench/editor/Transcript.h"
#include "workbench/platform/Registry.h"

namespace wb::editor {

void tellRegistryProblemsOnCommandLine()
{
    platform::setRegistryProblemListener([](const std::string& message) {
        if (Host* host = Host::current())
            host->transcript().write("\n" + message);
        else
            std::cerr << "zendry: " << message << '\n';
    });
}

}  // namespace wb::editor
