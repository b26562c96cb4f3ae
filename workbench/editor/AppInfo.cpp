// AcadAppInfo: a module's demand-load entry, written into the workbench registry (see
// DemandLoading.h for the layout). Strings arrive in Windows-1251 and are kept as UTF-8 there.
#include "host/appinfo.h"

#include "workbench/db/Cp1251.h"
#include "workbench/editor/DemandLoading.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

using wb::db::cp1251ToUtf8;

// The name becomes a registry key component, so it is converted first; every write here builds its
// path this way and names the same entry.
std::string applicationKey(const std::string& appName, bool perUser)
{
    return wb::editor::applicationsKey(perUser) + "\\" + cp1251ToUtf8(appName);
}

// Groups and commands go beside the entry writeToRegistry made: the user's when only the user
// has one, else the machine's.
std::string entryKey(const std::string& appName)
{
    auto& registry = wb::platform::processRegistry();
    // An entry under both roots gives the machine's key, one under the user alone gives the
    // user's. With neither, the machine's path comes back and the caller writes there.
    const bool perUser =
        !registry.hasKey(applicationKey(appName, false)) && registry.hasKey(applicationKey(appName, true));
    return applicationKey(appName, perUser);
}

AcadAppInfo::AppInfoCode written(const std::optional<wb::platform::RegistryError>& error)
{
    // The registry reports success as an empty optional, so a held value is the failure.
    return error ? AcadAppInfo::kRegistryError : AcadAppInfo::kNoError;
}

}  // namespace

// A null pointer is kept as an empty string, which writeToRegistry then answers with kNoAppName.
void AcadAppInfo::setAppName(const char* name) { m_appName = name ? name : ""; }
void AcadAppInfo::setModuleName(const char* path) { m_moduleName = path ? path : ""; }
void AcadAppInfo::setAppDesc(const char* description) { m_description = description ? description : ""; }
void AcadAppInfo::setLoadReason(int reasons) { m_loadReasons = reasons; }

AcadAppInfo::AppInfoCode AcadAppInfo::writeToRegistry(bool perUser, bool writeLoadReasons)
{
    // Both names are checked before the registry is touched, the application's first, so an object
    // missing both gets kNoAppName.
    if (m_appName.empty())
        return kNoAppName;
    if (m_moduleName.empty())
        return kNoModuleName;
    auto& registry = wb::platform::processRegistry();
    const std::string key = applicationKey(m_appName, perUser);
    // The || stops at the first failure: LOADER is tried only once DESCRIPTION was stored.
    if (registry.setString(key, "DESCRIPTION", cp1251ToUtf8(m_description)) ||
        registry.setString(key, "LOADER", cp1251ToUtf8(m_moduleName)))
        return kRegistryError;
    // Without the flag LOADCTRLS is left as it stands. Demand loading reads a missing one as zero,
    // which matches no reason.
    if (writeLoadReasons)
        return written(registry.setDword(key, "LOADCTRLS", static_cast<std::uint32_t>(m_loadReasons)));
    return kNoError;
}

AcadAppInfo::AppInfoCode AcadAppInfo::writeGroupNameToRegistry(const char* group)
{
    if (m_appName.empty())
        return kNoAppName;
    if (!group || !*group)
        return kRegistryError;
    const std::string name = cp1251ToUtf8(group);
    // The group serves as both value name and data.
    return written(wb::platform::processRegistry().setString(entryKey(m_appName) + "\\Groups", name, name));
}

AcadAppInfo::AppInfoCode AcadAppInfo::writeCommandNameToRegistry(const char* globalName, const char* localName)
{
    if (m_appName.empty())
        return kNoAppName;
    if (!globalName || !*globalName)
        return kRegistryError;
    // The global name is the value's name and the local name its data; demandLoadModuleForCommand
    // matches either one. A null local name repeats the global one.
    return written(wb::platform::processRegistry().setString(entryKey(m_appName) + "\\Commands",
                                                             cp1251ToUtf8(globalName),
                                                             cp1251ToUtf8(localName ? localName : globalName)));
}
