// The session tests' module, e2e_test.arx: registers its commands, a context menu for texts, a
// default context menu and an editor reactor, and writes its demand-load entry, as an add-on does.
#include "host/acedads.h"
#include "host/acedui.h"
#include "host/appinfo.h"
#include "host/dbents.h"
#include "host/rxentry.h"
#include "host/rxregistry.h"
#include "test_module.h"

ACRX_DEFINE_API_VERSION()

namespace {

AcEdCommandStack* commands()
{
    return static_cast<AcEdCommandStack*>(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"));
}

AcEditor* editor() { return static_cast<AcEditor*>(acrxSysRegistry()->at("AcEditor")); }

void load(void* appId)
{
    static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at("DynamicLinker"))->unlockApplication(appId);
    commands()->addCommand(TEST_GROUP, "MAKETEXT", "MKT", ACRX_CMD::MODAL, MakeTextCommand);
    commands()->addCommand(TEST_GROUP, "COUNTSEL", "CNT", ACRX_CMD::USEPICKSET, CountSelectionCommand);
    commands()->addCommand(TEST_GROUP, "PANEL", "PNL", ACRX_CMD::MODAL, PanelCommand);
    editor()->addReactor(TestReactor());
    acedAddObjectContextMenu(AcDbText::desc(), TextMenu(), appId);
    acedAddDefaultContextMenu(DefaultMenu(), appId, "E2E");

    AcadAppInfo info;
    info.setAppName("E2ETEST");
    info.setModuleName(acedGetAppName());
    info.setAppDesc("session test module");
    info.setLoadReason(AcadApp::kOnCommandInvocation | AcadApp::kOnLoadRequest);
    info.writeToRegistry(false, true);
    info.writeGroupNameToRegistry(TEST_GROUP);
    info.writeCommandNameToRegistry("MAKETEXT", "MKT");
    info.writeCommandNameToRegistry("COUNTSEL", "CNT");
    info.writeCommandNameToRegistry("PANEL", "PNL");
}

void unload()
{
    commands()->removeGroup(TEST_GROUP);
    acedRemoveObjectContextMenu(AcDbText::desc(), TextMenu());
    acedRemoveDefaultContextMenu(DefaultMenu());
    editor()->removeReactor(TestReactor());
    ReleaseMenus();
}

}  // namespace

ZENDRY_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    if (message == AcRx::kInitAppMsg)
        load(appId);
    else if (message == AcRx::kUnloadAppMsg)
        unload();
    return AcRx::kRetOK;
}
