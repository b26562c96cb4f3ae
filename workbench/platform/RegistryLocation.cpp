#include "workbench/platform/RegistryLocation.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace wb::platform {
namespace {

const char* nonEmptyVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path homeFolder()
{
    if (const char* home = nonEmptyVariable("HOME"))
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::filesystem::path defaultRegistryFile()
{
    if (const char* file = nonEmptyVariable("ZENDRY_REGISTRY"))
        return file;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is invalid by the desktop's rules and is ignored.
    if (const char* xdg = nonEmptyVariable("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        config = xdg;
    else
        config = homeFolder() / ".config";
    return config / "zendry" / "registry.txt";
}

}  // namespace wb::platform
