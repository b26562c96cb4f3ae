// Modules: loading with the version check and the load message, unloading only an unlocked
// module, loading again, the demand-load entry and demand loading from it.
#include "EditorFixture.h"

#include <unistd.h>

#include <filesystem>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

const char* const APPLICATION =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\R16.0\\ACAD-201:409\\Applications\\PROBE";

class Modules : public EditorFixture {
protected:
    Modules() : registryFile(std::filesystem::temp_directory_path() / ("zendry-modules-" +
                                                                      std::to_string(::getpid()) + ".txt"))
    {
        std::filesystem::remove(registryFile);
        wb::platform::useRegistryFile(registryFile);
    }
    ~Modules() override { std::filesystem::remove(registryFile); }

    std::optional<std::string> load(const char* file) { return host.modules().load(file); }

    std::filesystem::path registryFile;
};

TEST_F(Modules, LoadRunsTheEntryPointWhichRegistersAndKnowsItsPath)
{
    ASSERT_EQ(load(PROBE_MODULE), std::nullopt);
    EXPECT_TRUE(host.commandLine().runTyped("PRB"));
    const std::string path = std::filesystem::canonical(PROBE_MODULE).string();
    EXPECT_NE(transcript.find("probe ran in " + path), std::string::npos);
    EXPECT_NE(load(PROBE_MODULE), std::nullopt);  // already loaded
    EXPECT_EQ(host.modules().count(), 1u);

    wb::platform::Registry& registry = wb::platform::processRegistry();
    EXPECT_EQ(registry.value(APPLICATION, "LOADER"), wb::platform::RegistryData(path));
    EXPECT_EQ(registry.value(APPLICATION, "LOADCTRLS"), wb::platform::RegistryData(std::uint32_t{12}));
    EXPECT_EQ(registry.value(std::string(APPLICATION) + "\\Commands", "PROBE"), wb::platform::RegistryData("PRB"));
}

TEST_F(Modules, OnlyAnUnlockedModuleIsUnloadedAndItLoadsAgain)
{
    ASSERT_EQ(load(LOCKED_MODULE), std::nullopt);
    EXPECT_NE(host.modules().unload("probe_locked"), std::nullopt);
    EXPECT_TRUE(host.commandLine().runTyped("LOCKED"));

    ASSERT_EQ(load(PROBE_MODULE), std::nullopt);
    EXPECT_EQ(host.modules().unload("probe.arx"), std::nullopt);
    EXPECT_FALSE(host.modules().find("probe"));
    ASSERT_EQ(load(PROBE_MODULE), std::nullopt);
    EXPECT_TRUE(host.commandLine().runTyped("_PROBE"));
}

TEST_F(Modules, AModuleOfAnotherInterfaceVersionIsRefused)
{
    const auto refused = load(OLD_MODULE);
    ASSERT_NE(refused, std::nullopt);
    EXPECT_NE(refused->find("built for host interface 15; this host has 16"), std::string::npos);
    EXPECT_EQ(host.modules().count(), 0u);
    EXPECT_NE(load("no-such-module.arx"), std::nullopt);
}

TEST_F(Modules, ARegisteredCommandLoadsItsModuleOnFirstUse)
{
    ASSERT_EQ(load(PROBE_MODULE), std::nullopt);
    ASSERT_EQ(host.modules().unload("probe"), std::nullopt);
    ASSERT_FALSE(host.modules().find("probe"));

    transcript.clear();
    EXPECT_TRUE(host.commandLine().runTyped("prb"));
    EXPECT_TRUE(host.modules().find("probe"));
    EXPECT_NE(transcript.find("probe ran in"), std::string::npos);
}

TEST_F(Modules, ArxCommandsLoadByPathOrApplicationAndUnloadByName)
{
    type("ARXLOAD", {PROBE_MODULE});
    EXPECT_TRUE(host.modules().find("probe"));
    type("ARXUNLOAD", {"PROBE.ARX"});
    EXPECT_FALSE(host.modules().find("probe"));
    type("ARXLOAD", {"PROBE"});  // the application name of its demand-load entry
    EXPECT_TRUE(host.modules().find("probe"));
    type("ARXUNLOAD", {"nothing"});
    EXPECT_NE(transcript.find("Module \"nothing\" is not loaded."), std::string::npos);
}

}  // namespace
