/*
 * Connects the add-on to the host at load and disconnects it at unload. The reactor and the three
 * menus are owned here, while the host is given raw pointers to them. Each object is therefore
 * created before it is registered, and unregistered before it is destroyed.
 */
#include "shell/application.h"

#include <memory>
#include <string>

#include "dialog/spelling_dictionaries.h"
#include "host/acedui.h"
#include "host/dbents.h"
#include "shell/context_menus.h"
#include "shell/editor_reactor.h"
#include "shell/host_objects.h"
#include "shell/shell_names.h"
#include "shell/zendry_command.h"

namespace {

// The add-on's objects from load to unload.
std::unique_ptr<CZendryEditorReactor> g_reactor;
std::unique_ptr<CZendryDefaultMenu> g_defaultMenu;
std::unique_ptr<CZendryTextMenu> g_textMenu;
std::unique_ptr<CZendryMTextMenu> g_mtextMenu;

}  // namespace

void LoadApplication(void* appId) {
  // Without a linker these two steps are skipped and the rest of the load still runs.
  if (AcRxDynamicLinker* linker = DynamicLinker()) {
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
  }
  InitApplication(appId);
  RegisterDemandLoading();
}

// A missing editor or command stack skips only its own registration; the menus are added
// regardless.
void InitApplication(void* appId) {
  g_reactor = std::make_unique<CZendryEditorReactor>();
  if (AcEditor* editor = Editor()) editor->addReactor(g_reactor.get());

  if (AcEdCommandStack* commands = CommandStack()) {
    const std::string group(COMMAND_GROUP);
    const std::string globalName(COMMAND_GLOBAL_NAME);
    const std::string localName(COMMAND_LOCAL_NAME);
    // USEPICKSET lets the command start with what the user has already selected.
    commands->addCommand(group.c_str(), globalName.c_str(), localName.c_str(), ACRX_CMD::MODAL | ACRX_CMD::USEPICKSET,
                         CZendryCommand, nullptr, -1, nullptr, nullptr);
  }

  g_defaultMenu = std::make_unique<CZendryDefaultMenu>();
  g_textMenu = std::make_unique<CZendryTextMenu>();
  g_mtextMenu = std::make_unique<CZendryMTextMenu>();
  acedAddObjectContextMenu(AcDbText::desc(), g_textMenu.get(), appId);
  acedAddObjectContextMenu(AcDbMText::desc(), g_mtextMenu.get(), appId);
  const std::string menuName(APP_MENU_NAME);
  acedAddDefaultContextMenu(g_defaultMenu.get(), appId, menuName.c_str());
}

void UnloadApplication() {
  if (AcEdCommandStack* commands = CommandStack()) {
    const std::string group(COMMAND_GROUP);
    // Removes by group, which takes the command with it.
    commands->removeGroup(group.c_str());
  }
  // Class and pointer must match those given at registration.
  acedRemoveObjectContextMenu(AcDbText::desc(), g_textMenu.get());
  acedRemoveObjectContextMenu(AcDbMText::desc(), g_mtextMenu.get());
  acedRemoveDefaultContextMenu(g_defaultMenu.get());
  if (AcEditor* editor = Editor()) editor->removeReactor(g_reactor.get());
  // Only now are the objects destroyed; earlier, the host would still hold pointers to them.
  g_reactor.reset();
  g_defaultMenu.reset();
  g_textMenu.reset();
  g_mtextMenu.reset();
  SpellingDictionaries::Release();
}
