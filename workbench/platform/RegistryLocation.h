// Where the user's registry file lives: the file ZENDRY_REGISTRY names when it is set (tests,
// several set-ups side by side), else zendry/registry.txt in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config).
#pragma once
#include <filesystem>

namespace wb::platform {

std::filesystem::path defaultRegistryFile();

}  // namespace wb::platform
