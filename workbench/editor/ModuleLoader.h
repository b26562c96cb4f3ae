// Host modules (.arx shared objects): loaded with dlopen, checked for the interface version they
// were built against (acrxGetApiVersion), then told to initialise (acrxEntryPoint message 1) with
// their application handle. A module may be unloaded only once it has unlocked itself; it then
// gets message 2, whatever it left registered is taken away, and it is closed. Loading it again
// starts it afresh. The dynamic linker of the system registry is this loader's face to modules.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/rxentry.h"
#include "host/rxregistry.h"

namespace wb::editor {

class Host;

struct LoadedModule {
    std::string path;  // UTF-8, absolute
    void* handle = nullptr;
    AcRx::AppRetCode (*entryPoint)(AcRx::AppMsgCode, void*) = nullptr;
    bool unlocked = false;
};

class ModuleLoader {
public:
    explicit ModuleLoader(Host& host) : m_host(host) {}
    ~ModuleLoader();

    // Nothing on success, else why the module was not loaded (naming it). Only an absolute path
    // is loaded: a relative one would be taken from the current folder.
    std::optional<std::string> load(const std::filesystem::path& file);
    std::optional<std::string> unload(const std::string& nameOrPath);
    // Every module gets its unload message, the last loaded first (the host is closing).
    void unloadAll();

    LoadedModule* byAppId(const void* appId) const;
    // By full path, file name or file name without extension, without regard to case.
    LoadedModule* find(const std::string& nameOrPath) const;
    std::size_t count() const { return m_modules.size(); }

    // Demand loading: loads the module registered for a command (or an application name, for a
    // load on request). True when it was loaded now.
    bool loadForCommand(const std::string& commandName);
    bool loadForApplication(const std::string& appName);

private:
    AcRx::AppRetCode send(LoadedModule& module, AcRx::AppMsgCode message);
    void close(LoadedModule& module);
    bool loadRegistered(const std::optional<std::string>& registered);

    Host& m_host;
    std::vector<std::unique_ptr<LoadedModule>> m_modules;
};

// "Cannot find module …", saying where modules are looked for.
std::string moduleNotFound(const std::string& name);

class DynamicLinker : public AcRxDynamicLinker {
public:
    explicit DynamicLinker(const ModuleLoader& loader) : m_loader(loader) {}
    bool unlockApplication(void* appId) const override;
    bool registerAppMDIAware(void* appId) const override;

private:
    const ModuleLoader& m_loader;
};

}  // namespace wb::editor
