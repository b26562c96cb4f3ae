// The one registry store of the process, shared by the registry calls and the host's writers
// (demand-load entries, the session's @registry directive).
#pragma once
#include "workbench/platform/Registry.h"

#include <filesystem>

namespace wb::platform {

// The store, on defaultRegistryFile() unless useRegistryFile chose another.
Registry& processRegistry();

// Points the process's store at `file` from now on (a test's own file, say).
void useRegistryFile(const std::filesystem::path& file);

}  // namespace wb::platform
