// The host's demand-load entry of a module: written to the registry, read by the host at start so
// that a registered command loads its module on first use.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace AcadApp {
enum LoadReasons {
    kOnProxyDetection = 0x01,
    kOnAutoCADStartup = 0x02,
    kOnCommandInvocation = 0x04,
    kOnLoadRequest = 0x08,
    kLoadDisabled = 0x10,
    kTransparentlyLoadable = 0x20,
};
}  // namespace AcadApp

class AcadAppInfo {
public:
    enum AppInfoCode { kNoError = 0, kNoAppName = 1, kNoModuleName = 2, kRegistryError = 3 };

    void setAppName(const char* name);
    void setModuleName(const char* path);
    void setAppDesc(const char* description);
    void setLoadReason(int reasons);

    AppInfoCode writeToRegistry(bool perUser = false, bool writeLoadReasons = true);
    AppInfoCode writeGroupNameToRegistry(const char* group);
    AppInfoCode writeCommandNameToRegistry(const char* globalName, const char* localName);

private:
    std::string m_appName;  // Windows-1251, as given
    std::string m_moduleName;
    std::string m_description;
    int m_loadReasons = 0;
};
