// A host module for the loader's tests: registers the command PROBE (local name PRB), which
// prints the module's own path, and writes its demand-load entry, at every load. Built three
// ways: as a module should be, one that never unlocks itself, and one of another interface version.
#include "host/acedads.h"
#include "host/acutads.h"
#include "host/appinfo.h"
#include "host/rxentry.h"
#include "host/rxregistry.h"

#ifndef PROBE_API_VERSION
#define PROBE_API_VERSION ZENDRY_HOST_API_VERSION
#endif

namespace {

void probe() { acutPrintf("\nprobe ran in %s", acedGetAppName()); }

}  // namespace

ZENDRY_EXPORT int acrxGetApiVersion() { return PROBE_API_VERSION; }

ZENDRY_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    AcRxDictionary* registry = acrxSysRegistry();
    auto* commands = static_cast<AcEdCommandStack*>(registry->at("ACAD_REGISTERED_COMMANDS"));
    if (message == AcRx::kInitAppMsg) {
        if (PROBE_UNLOCKS)
            static_cast<AcRxDynamicLinker*>(registry->at("DynamicLinker"))->unlockApplication(appId);
        commands->addCommand(PROBE_NAME "_GROUP", PROBE_NAME, PROBE_LOCAL_NAME, ACRX_CMD::MODAL, probe);
        AcadAppInfo info;
        info.setAppName(PROBE_NAME);
        info.setModuleName(acedGetAppName());
        info.setAppDesc("probe module");
        info.setLoadReason(AcadApp::kOnCommandInvocation | AcadApp::kOnLoadRequest);
        info.writeToRegistry(false, true);
        info.writeGroupNameToRegistry(PROBE_NAME "_GROUP");
        info.writeCommandNameToRegistry(PROBE_NAME, PROBE_LOCAL_NAME);
    } else if (message == AcRx::kUnloadAppMsg) {
        commands->removeGroup(PROBE_NAME "_GROUP");
    }
    return AcRx::kRetOK;
}
