// The real module qpxZendry.arx loaded by the workbench's module loader: what it registers at
// load, takes down at unload, registers anew when loaded again, and that other messages change
// nothing.
#include <gtest/gtest.h>

#include <QMenu>
#include <filesystem>
#include <string>

#include "host/dbents.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/CommandStack.h"
#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/DemandLoading.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

// The path is fixed at compile time through ZENDRY_BUILD_DIR, so the module must already be built
// there when the tests run.
const std::filesystem::path MODULE = std::filesystem::path(ZENDRY_BUILD_DIR) / "data" / "qpxZendry.arx";

class Module : public ::testing::Test {
 protected:
  Module() {
    // The process id keeps test processes running side by side off each other's file. Removing a
    // leftover file first matters too: old demand-load entries could otherwise pass for ones
    // written by this load.
    m_registryFile = std::filesystem::temp_directory_path() /
                     ("zendry-module-test-" + std::to_string(::getpid()) + ".reg");
    std::filesystem::remove(m_registryFile);
    wb::platform::useRegistryFile(m_registryFile);
  }
  ~Module() override { std::filesystem::remove(m_registryFile); }

  void Load() { ASSERT_EQ(m_host.modules().load(MODULE), std::nullopt); }
  // Unloading goes by the module's name without folder or extension, whereas loading takes the
  // full path.
  void Unload() { ASSERT_EQ(m_host.modules().unload("qpxZendry"), std::nullopt); }

  // Takes ownership of the entity and deletes it after counting, so callers can pass a fresh `new`
  // object and must not use it afterwards. Null stands for an empty selection.
  std::size_t MenusFor(AcDbEntity* entity) {
    std::vector<const AcDbEntity*> selected;
    if (entity != nullptr) selected.push_back(entity);
    const std::size_t count = m_host.contextMenus().menusFor(selected).size();
    delete entity;
    return count;
  }

  // Turns either kind of value into text so that tests compare strings: a number comes back in
  // decimal, as "12" for LOADCTRLS, and an absent value as "(none)". A non-empty subkey must bring
  // its own leading backslash, because it is appended directly to the application's key.
  std::string DemandLoad(const char* subkey, const char* name) {
    const auto value = wb::platform::processRegistry().value(
        wb::editor::applicationsKey(false) + "\\ZENDRY" + subkey, name);
    if (!value.has_value()) return "(none)";
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return std::to_string(std::get<std::uint32_t>(*value));
  }

  // Both names must lead to the same command object, not to two equal ones, hence the pointer
  // comparison. The null check comes first, since two failed lookups would also compare equal.
  bool Registered() {
    const wb::editor::CommandPtr global = m_host.commandStack().findGlobal("CZendry");
    const wb::editor::CommandPtr local = m_host.commandStack().findLocal("CZD");
    return global != nullptr && global == local && global->group == "QPX_ZENDRY" && global->usesPickFirst();
  }

  std::filesystem::path m_registryFile;
  wb::editor::Host m_host;
};

TEST_F(Module, LoadRegistersTheCommandMenusReactorAndDemandLoadEntry) {
  Load();
  EXPECT_TRUE(Registered());
  EXPECT_EQ(m_host.reactors().count(), 1u);
  EXPECT_EQ(MenusFor(nullptr), 1u);
  EXPECT_EQ(MenusFor(new AcDbText()), 1u);
  EXPECT_EQ(MenusFor(new AcDbMText()), 1u);
  EXPECT_EQ(DemandLoad("", "DESCRIPTION"), "Зендри, текстовый редактор для Автокада");
  // The expected path is made canonical, with links and relative parts resolved, because the entry
  // holds it in that form.
  EXPECT_EQ(DemandLoad("", "LOADER"), std::filesystem::canonical(MODULE).string());
  EXPECT_EQ(DemandLoad("", "LOADCTRLS"), "12");
  EXPECT_EQ(DemandLoad("\\Commands", "CZendry"), "CZD");
  EXPECT_EQ(DemandLoad("\\Groups", "QPX_ZENDRY"), "QPX_ZENDRY");
}

TEST_F(Module, UnloadTakesEverythingDownAndALoadAgainRegistersAnew) {
  Load();
  Unload();
  EXPECT_FALSE(Registered());
  EXPECT_EQ(m_host.reactors().count(), 0u);
  EXPECT_EQ(MenusFor(nullptr), 0u);
  EXPECT_EQ(MenusFor(new AcDbText()), 0u);

  // The entry is written on every load, also when it is already there.
  wb::platform::processRegistry().deleteKey(wb::editor::applicationsKey(false) + "\\ZENDRY");
  // With the key deleted beforehand, the command entry found below must come from this second
  // load. The counts of exactly one also show that nothing from the first load was left to double
  // up.
  Load();
  EXPECT_TRUE(Registered());
  EXPECT_EQ(m_host.reactors().count(), 1u);
  EXPECT_EQ(MenusFor(new AcDbMText()), 1u);
  EXPECT_EQ(DemandLoad("\\Commands", "CZendry"), "CZD");
}

TEST_F(Module, OtherMessagesChangeNothing) {
  Load();
  wb::editor::LoadedModule* module = m_host.modules().find("qpxZendry");
  ASSERT_NE(module, nullptr);
  for (const AcRx::AppMsgCode message : {AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kInvkSubrMsg, AcRx::kQuitMsg}) {
    // The entry point is called directly, past the loader, so the module alone decides what
    // happens. A repeated registration would raise the counts below to 2, and a teardown would
    // drop them to 0.
    EXPECT_EQ(module->entryPoint(message, module->handle), AcRx::kRetOK);
  }
  EXPECT_TRUE(Registered());
  EXPECT_EQ(m_host.reactors().count(), 1u);
  EXPECT_EQ(MenusFor(nullptr), 1u);
}

TEST_F(Module, ContextMenuItemsQueueTheCommand) {
  Load();
  for (AcDbEntity* entity : {static_cast<AcDbEntity*>(nullptr), static_cast<AcDbEntity*>(new AcDbText())}) {
    std::vector<const AcDbEntity*> selected;
    if (entity != nullptr) selected.push_back(entity);
    const auto menus = m_host.contextMenus().menusFor(selected);
    ASSERT_EQ(menus.size(), 1u);
    // The menu context is a pointer to a menu handle, not the handle itself, so both levels are
    // checked before the actions are read.
    auto* popup = static_cast<HMENU*>(menus[0].context->getMenuContext(nullptr, {}));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(*popup, nullptr);
    ASSERT_EQ((*popup)->actions().size(), 1);
    const int item = (*popup)->actions()[0]->data().toInt();
    // The two menus carry different command ids, 32772 with nothing selected and 32785 for a text,
    // yet either must queue a command.
    EXPECT_EQ(item, entity == nullptr ? 32772 : 32785);
    EXPECT_FALSE(m_host.commandLine().wantsToRunQueued());
    // Choosing the item only queues the command; nothing has run when this returns. The check
    // before it proves that the queue was empty.
    menus[0].context->onCommand(item);
    EXPECT_TRUE(m_host.commandLine().wantsToRunQueued());
    delete entity;
    // This also empties the queue, without which the next round's check for an empty one would
    // fail.
    m_host.commandLine().run();  // runs the queued command; its prompt finds no input and ends
  }
}

}  // namespace
