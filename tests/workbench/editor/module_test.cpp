// Modules: loading with the version check and the load message, unloading only an unlocked
// module, loading again, the demand-load entry and demand loading from it.
#include "editor_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/SupportPath.h"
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

namespace fs = std::filesystem;

// A folder of its own, made the current folder while the test runs.
class ModulesInAFolder : public Modules {
protected:
    ModulesInAFolder() : folder(fs::temp_directory_path() / ("zendry-module-search-" + std::to_string(::getpid())))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    ~ModulesInAFolder() override
    {
        fs::current_path(started);
        fs::remove_all(folder);
    }

    const fs::path started = fs::current_path();
    fs::path folder;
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

// Demand loading reads the registry on every unknown command; a damaged file is said once on
// the command line, naming the file and the line, and is left as it is.
TEST_F(Modules, ADamagedRegistryFileIsSaidOnceOnTheCommandLine)
{
    const std::string broken = "[HKLM\\SOFTWARE]\nnot a value\n";
    std::ofstream(registryFile) << broken;
    host.commandLine().runTyped("NOSUCHCOMMAND");
    host.commandLine().runTyped("NOSUCHCOMMAND");
    const std::string said = "Registry file " + registryFile.string() + ":2: ";
    const auto first = transcript.find(said);
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find(said, first + 1), std::string::npos) << transcript;
    std::ifstream in(registryFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

// Anybody may put a file of a module's name beside a drawing or in the folder the program was
// started from: such a file is never loaded (its code never runs) unless named by absolute path.
TEST_F(ModulesInAFolder, AModuleIsTakenOnlyFromTrustedFoldersOrByAbsolutePath)
{
    fs::create_directories(folder / "drawing");
    fs::create_directories(folder / "support");
    fs::copy_file(PROBE_MODULE, folder / "planted.arx");
    fs::copy_file(PROBE_MODULE, folder / "drawing" / "beside.arx");
    fs::copy_file(PROBE_MODULE, folder / "support" / "trusted.arx");
    host.supportPath().setDrawingFolder(folder / "drawing");
    host.supportPath().addFolder(folder / "support");

    for (const char* name : {"planted.arx", "planted", "./planted.arx", "beside.arx", "drawing/beside.arx",
                             "../planted.arx"}) {
        transcript.clear();
        type("ARXLOAD", {name});
        EXPECT_EQ(host.modules().count(), 0u) << name;
        EXPECT_EQ(transcript.find("probe ran"), std::string::npos) << name;
    }
    EXPECT_NE(transcript.find("Cannot find module \"../planted.arx\" in the data folder or the support folders"),
              std::string::npos)
        << transcript;
    EXPECT_NE(host.modules().load("planted.arx"), std::nullopt) << "the loader itself takes no relative path";

    type("ARXLOAD", {"trusted"});
    EXPECT_TRUE(host.modules().find("trusted"));
    type("ARXUNLOAD", {"trusted"});
    type("ARXLOAD", {(folder / "planted.arx").string()});
    EXPECT_TRUE(host.modules().find("planted"));
}

TEST_F(ModulesInAFolder, DemandLoadingTakesARelativeLoaderFromTheTrustedFoldersOnly)
{
    ASSERT_EQ(load(PROBE_MODULE), std::nullopt);
    ASSERT_EQ(host.modules().unload("probe"), std::nullopt);
    fs::copy_file(PROBE_MODULE, folder / "probe.arx");
    ASSERT_EQ(wb::platform::processRegistry().setString(APPLICATION, "LOADER", "probe.arx"),
              std::nullopt);

    transcript.clear();
    host.commandLine().runTyped("PRB");
    EXPECT_FALSE(host.modules().find("probe"));
    EXPECT_NE(transcript.find("Cannot find module \"probe.arx\""), std::string::npos) << transcript;

    host.supportPath().addFolder(fs::path(PROBE_MODULE).parent_path());
    host.commandLine().runTyped("PRB");
    ASSERT_TRUE(host.modules().find("probe"));
    EXPECT_EQ(host.modules().find("probe")->path, fs::canonical(PROBE_MODULE).string());
}

}  // namespace
