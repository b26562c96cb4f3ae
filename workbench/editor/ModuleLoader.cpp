/*
 * Takes a module from a path to a running state and back: the file is checked, opened and asked
 * for its interface version, then recorded and sent its initialise message. The address of the
 * LoadedModule record is the application handle the module receives, so records are held by
 * pointer and stay put when the vector grows. Unloading sends the unload message before close
 * takes the record away. Demand loading turns a registered name into a file and goes through the
 * same load, writing refusals to the transcript.
 */
#include "workbench/editor/ModuleLoader.h"

#include <dlfcn.h>

#include <QString>
#include <algorithm>

#include "workbench/editor/CurrentModule.h"
#include "workbench/editor/DemandLoading.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {
namespace {

namespace fs = std::filesystem;

bool sameName(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

std::string quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

}  // namespace

ModuleLoader::~ModuleLoader() { unloadAll(); }

// The scope marks the module as the one being called while its entry point runs; unload asks
// isCalling about the same record.
AcRx::AppRetCode ModuleLoader::send(LoadedModule& module, AcRx::AppMsgCode message)
{
    const CurrentModule::Scope calling(m_host.currentModule(), ModuleRef{&module, module.path});
    return module.entryPoint(message, &module);
}

// The host must drop what it holds of the module before dlclose, since that may point into code
// about to be unmapped. The record is destroyed last, so the caller's reference is dangling on
// return.
void ModuleLoader::close(LoadedModule& module)
{
    m_host.forgetModule(&module);
    dlclose(module.handle);
    std::erase_if(m_modules, [&](const std::unique_ptr<LoadedModule>& m) { return m.get() == &module; });
}

std::string moduleNotFound(const std::string& name)
{
    return "Cannot find module \"" + name +
           "\" in the data folder or the support folders; a module elsewhere is loaded by its absolute path.";
}

std::optional<std::string> ModuleLoader::load(const fs::path& file)
{
    if (!file.is_absolute())
        return moduleNotFound(file.string());
    std::error_code ec;
    // The canonical path is what gets stored and compared, so "/a/x/../m.arx" and "/a/m.arx" count
    // as one module.
    const fs::path path = fs::weakly_canonical(file, ec);
    if (ec || !fs::is_regular_file(path, ec))
        return "Cannot find module " + quoted(file) + ".";
    // A full path can match only another full path here, so modules with the same file name in
    // different folders can both be loaded.
    if (find(path.string()))
        return "Module " + quoted(path) + " is already loaded.";
    // RTLD_NOW makes an unresolved function fail here instead of at its first call, and RTLD_LOCAL
    // keeps one module's symbols from resolving those of the next.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return "Cannot load module " + quoted(path) + ": " + (why ? why : "unknown error") + ".";
    }
    const auto version = reinterpret_cast<int (*)()>(dlsym(handle, "acrxGetApiVersion"));
    const auto entry = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(dlsym(handle, "acrxEntryPoint"));
    std::optional<std::string> refused;
    if (!version || !entry)
        refused = "Module " + quoted(path) + " is not a host module: it lacks acrxGetApiVersion or acrxEntryPoint.";
    else if (const int v = version(); v != ZENDRY_HOST_API_VERSION)
        refused = "Module " + quoted(path) + " was built for host interface " + std::to_string(v) +
                  "; this host has " + std::to_string(ZENDRY_HOST_API_VERSION) + ".";
    if (refused) {
        dlclose(handle);
        return refused;
    }
    // The record must exist before the initialise message, because a module that unlocks itself
    // while initialising is looked up by byAppId.
    m_modules.push_back(std::make_unique<LoadedModule>(LoadedModule{path.string(), handle, entry}));
    LoadedModule& module = *m_modules.back();
    // A module that fails to initialise is closed without being sent the unload message.
    if (send(module, AcRx::kInitAppMsg) != AcRx::kRetOK) {
        close(module);
        return "Module " + quoted(path) + " failed to initialise.";
    }
    return std::nullopt;
}

std::optional<std::string> ModuleLoader::unload(const std::string& nameOrPath)
{
    LoadedModule* module = find(nameOrPath);
    if (!module)
        return "Module \"" + nameOrPath + "\" is not loaded.";
    if (!module->unlocked)
        return "Module \"" + module->path + "\" is locked and cannot be unloaded.";
    // Closing a module that is still on the call stack would unmap the code it has to return to.
    if (m_host.currentModule().isCalling(module))
        return "Module \"" + module->path + "\" is running and cannot be unloaded now.";
    send(*module, AcRx::kUnloadAppMsg);
    close(*module);
    return std::nullopt;
}

void ModuleLoader::unloadAll()
{
    // The lock is not consulted here. Each pass closes the last record, so the vector shrinks
    // until it is empty.
    while (!m_modules.empty()) {
        LoadedModule& module = *m_modules.back();
        send(module, AcRx::kUnloadAppMsg);
        close(module);
    }
}

LoadedModule* ModuleLoader::byAppId(const void* appId) const
{
    for (const auto& m : m_modules)
        if (m.get() == appId)
            return m.get();
    return nullptr;
}

// The first match in load order wins. A module at "/opt/Tools.arx" is found by that exact path, or
// by "tools.arx" or "TOOLS" in any case.
LoadedModule* ModuleLoader::find(const std::string& nameOrPath) const
{
    for (const auto& m : m_modules) {
        const fs::path path(m->path);
        if (m->path == nameOrPath || sameName(path.filename().string(), nameOrPath) ||
            sameName(path.stem().string(), nameOrPath))
            return m.get();
    }
    return nullptr;
}

// False means that nothing is registered, that the module is already loaded, or that loading
// failed; only a failure writes to the transcript.
bool ModuleLoader::loadRegistered(const std::optional<std::string>& registered)
{
    if (!registered || find(*registered))
        return false;
    const auto file = m_host.supportPath().findModule(*registered);
    if (!file) {
        m_host.transcript().write("\n" + moduleNotFound(*registered));
        return false;
    }
    if (const auto refused = load(*file)) {
        m_host.transcript().write("\n" + *refused);
        return false;
    }
    return true;
}

bool ModuleLoader::loadForCommand(const std::string& commandName)
{
    return loadRegistered(demandLoadModuleForCommand(commandName));
}

bool ModuleLoader::loadForApplication(const std::string& appName)
{
    return loadRegistered(demandLoadModuleForApplication(appName));
}

// The flag is never cleared again, so the module stays unloadable until its record goes; a fresh
// load starts locked.
bool DynamicLinker::unlockApplication(void* appId) const
{
    LoadedModule* module = m_loader.byAppId(appId);
    if (module)
        module->unlocked = true;
    return module != nullptr;
}

// The host has one document at a time, so working with several asks nothing of it.
bool DynamicLinker::registerAppMDIAware(void* appId) const { return m_loader.byAppId(appId) != nullptr; }

}  // namespace wb::editor
