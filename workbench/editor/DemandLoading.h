// Demand-load entries, as AcadAppInfo writes them into the registry, under the key
// HKEY_LOCAL_MACHINE (or HKEY_CURRENT_USER)\SOFTWARE\Autodesk\AutoCAD\R16.0\ACAD-201:409\Applications:
//   APP         DESCRIPTION, LOADER (the module's path), LOADCTRLS (the load reasons)
//   APP\Commands one value per command: global name = local name
//   APP\Groups   one value per command group: name = name
// A command named there (by either name) loads its module on first use when LOADCTRLS has
// "load on command invocation"; an application name loads it on request with "load on request".
#pragma once
#include <optional>
#include <string>

namespace wb::editor {

std::string applicationsKey(bool perUser);

// The module of the first application (machine-wide first, then the user's) that registered the
// command, UTF-8.
std::optional<std::string> demandLoadModuleForCommand(const std::string& commandName);
std::optional<std::string> demandLoadModuleForApplication(const std::string& appName);

}  // namespace wb::editor
