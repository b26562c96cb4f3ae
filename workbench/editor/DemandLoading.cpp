/*
 * Finds the module file to load for a command or application name. Both queries give firstModule a
 * load reason and a test of their own; it walks the registered applications and returns the first
 * fitting LOADER. Loading the file is left to the caller. The entries have the layout AcadAppInfo
 * writes, and both sides take the root path from applicationsKey.
 */
#include "workbench/editor/DemandLoading.h"

#include <functional>

#include "host/appinfo.h"
#include "workbench/platform/ProcessRegistry.h"
#include "workbench/platform/RegistryNames.h"

namespace wb::editor {
namespace {

std::uint32_t loadReasons(platform::Registry& registry, const std::string& appKey)
{
    const auto value = registry.value(appKey, "LOADCTRLS");
    // A missing value or one of another type counts as zero, so the application is never picked.
    const std::uint32_t* reasons = value ? std::get_if<std::uint32_t>(&*value) : nullptr;
    return reasons ? *reasons : 0;
}

std::optional<std::string> loaderOf(platform::Registry& registry, const std::string& appKey)
{
    const auto value = registry.value(appKey, "LOADER");
    const std::string* path = value ? std::get_if<std::string>(&*value) : nullptr;
    // The path is copied out because the pointer refers into the local value.
    return path && !path->empty() ? std::optional<std::string>(*path) : std::nullopt;
}

// The LOADER of the first application that wants `reason` and passes `wanted`.
using ApplicationTest = std::function<bool(const std::string& app, const std::string& key)>;

std::optional<std::string> firstModule(std::uint32_t reason, const ApplicationTest& wanted)
{
    platform::Registry& registry = platform::processRegistry();
    // Machine entries come first, so they win over a user's entry that also fits.
    for (const bool perUser : {false, true}) {
        const std::string applications = applicationsKey(perUser);
        for (const std::string& app : registry.subkeys(applications)) {
            const std::string key = applications + "\\" + app;
            // The reason bits are tested first, so Commands is listed only for applications that
            // want this reason. One without a usable LOADER is passed over and the search goes on.
            if ((loadReasons(registry, key) & reason) && wanted(app, key))
                if (auto loader = loaderOf(registry, key))
                    return loader;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string applicationsKey(bool perUser)
{
    return std::string(perUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE") +
           "\\SOFTWARE\\Autodesk\\AutoCAD\\R16.0\\ACAD-201:409\\Applications";
}

std::optional<std::string> demandLoadModuleForCommand(const std::string& commandName)
{
    return firstModule(AcadApp::kOnCommandInvocation, [&](const std::string&, const std::string& key) {
        for (const platform::RegistryValue& v : platform::processRegistry().values(key + "\\Commands")) {
            // Data that is not a string leaves local null, and the value's name alone decides.
            const std::string* local = std::get_if<std::string>(&v.data);
            if (platform::sameRegistryName(v.name, commandName) ||
                (local && platform::sameRegistryName(*local, commandName)))
                return true;
        }
        return false;
    });
}

std::optional<std::string> demandLoadModuleForApplication(const std::string& appName)
{
    // The application's name is its subkey's name, so no value needs reading for the test.
    return firstModule(AcadApp::kOnLoadRequest, [&](const std::string& app, const std::string&) {
        return platform::sameRegistryName(app, appName);
    });
}

}  // namespace wb::editor
