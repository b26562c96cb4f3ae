// Automatic saves: the changed drawing goes to a copy in the user's cache folder, never over the
// drawing, which keeps its own file; SAVETIME, kept in the registry, 0 turns them off; the copy
// goes on a save and on a clean exit; a copy a session left is offered, then opened or discarded.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../editor/editor_fixture.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/gui/Autosave.h"
#include "workbench/platform/ProcessRegistry.h"

namespace fs = std::filesystem;
using wb::gui::Autosave;
using wb::gui::LeftBehindCopy;

namespace {

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class AutosaveTest : public EditorFixture {
protected:
    AutosaveTest()
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((folder / "cache").string()));
        wb::platform::useRegistryFile(folder / "registry.txt");
        fs::copy_file(std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data/layer_states_ac1018.dxf", drawingFile);
        std::string error;
        auto loaded = wb::editor::loadDrawing(drawingFile.string(), error);
        EXPECT_TRUE(loaded) << error;
        host.replaceDrawing(std::move(loaded), drawingFile.string());
        wb::db::impl(drawing()).layers().set("Notes", {true, false});
    }
    ~AutosaveTest() override
    {
        qunsetenv("XDG_CACHE_HOME");
        fs::remove_all(folder);
    }

    Autosave autosave() { return {host, [this] { return changed; }, [] { return true; }}; }
    fs::path autosaveFolder() const { return folder / "cache" / "zendry" / "autosave"; }

    // A copy as a session that has ended left it.
    LeftBehindCopy leaveCopy(const std::string& base)
    {
        fs::create_directories(autosaveFolder());
        fs::copy_file(drawingFile, autosaveFolder() / (base + ".dxf"));
        std::ofstream(autosaveFolder() / (base + ".txt")) << drawingFile.string() << "\n";
        return {QString::fromStdString((autosaveFolder() / (base + ".dxf")).string()),
                QString::fromStdString((autosaveFolder() / (base + ".txt")).string()), {}, {}};
    }
    static pid_t endedProcess()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    const fs::path folder = fs::temp_directory_path() / ("zendry-autosave-" + std::to_string(::getpid()));
    const fs::path drawingFile = folder / "plan.dxf";
    bool changed = true;
};

TEST_F(AutosaveTest, TheChangedDrawingGoesToTheCacheNeverOverTheDrawing)
{
    const std::string before = readFile(drawingFile);
    Autosave saving = autosave();
    saving.writeNow();

    const fs::path copy = saving.copyPath().toStdString();
    EXPECT_EQ(copy, autosaveFolder() / ("plan-" + std::to_string(QCoreApplication::applicationPid()) + ".dxf"));
    std::string error;
    const auto reread = wb::editor::loadDrawing(copy.string(), error);
    ASSERT_TRUE(reread) << error;
    EXPECT_TRUE(wb::db::impl(*reread).layers().get("Notes").off);
    EXPECT_EQ(readFile(drawingFile), before);
    EXPECT_EQ(readFile(copy.parent_path() / (copy.stem().string() + ".txt")), drawingFile.string() + "\n");
    EXPECT_NE(transcript.find("Automatic save to " + copy.string()), std::string::npos) << transcript;

    // The drawing's file is still the one it came from: a change made to it on disk is not overwritten.
    std::ofstream(drawingFile, std::ios::app) << "999\r\nsomeone else's tail\r\n";
    const auto refused = wb::editor::saveDrawing(drawing(), drawingFile.string());
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("changed on disk"), std::string::npos) << *refused;
}

TEST_F(AutosaveTest, SaveTimeIsTheUsersSettingAndZeroTurnsItOff)
{
    wb::editor::SystemVariables& variables = host.variables();
    EXPECT_EQ(variables.integer("SAVETIME"), 10);
    EXPECT_NE(variables.set("SAVETIME", 601), std::nullopt);
    ASSERT_EQ(variables.set("SAVETIME", 0), std::nullopt);
    EXPECT_EQ(wb::platform::processRegistry().value("HKEY_CURRENT_USER\\SOFTWARE\\Zendry", "SAVETIME"),
              wb::platform::RegistryData(std::uint32_t{0}));
    EXPECT_EQ(variables.integer("SAVETIME"), 0);

    Autosave saving = autosave();
    saving.tick();
    ASSERT_EQ(variables.set("SAVETIME", 1), std::nullopt);
    saving.tick();  // a minute has not passed
    EXPECT_FALSE(fs::exists(saving.copyPath().toStdString()));
}

TEST_F(AutosaveTest, TheCopyGoesWhenTheDrawingIsSavedAndOnACleanExit)
{
    fs::path copy;
    {
        Autosave saving = autosave();
        saving.writeNow();
        copy = saving.copyPath().toStdString();
        ASSERT_TRUE(fs::exists(copy));
        saving.forget();
        EXPECT_FALSE(fs::exists(copy));
        changed = false;
        saving.writeNow();
        EXPECT_FALSE(fs::exists(copy)) << "an unchanged drawing has nothing to keep";
        changed = true;
        saving.writeNow();
        EXPECT_TRUE(fs::exists(copy));
    }
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::is_empty(autosaveFolder()));
}

TEST_F(AutosaveTest, ACopyASessionLeftIsOfferedThenDiscardedOrOpened)
{
    const std::string ended = "plan-" + std::to_string(endedProcess());
    leaveCopy(ended);
    leaveCopy("plan-" + std::to_string(QCoreApplication::applicationPid()));  // this session's own
    leaveCopy("plan-1");                                                      // a session still running

    const auto left = wb::gui::leftBehindCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy.toStdString(), (autosaveFolder() / (ended + ".dxf")).string());
    EXPECT_EQ(left[0].drawing.toStdString(), drawingFile.string());

    EXPECT_EQ(wb::gui::offerRecovery([](const LeftBehindCopy&) { return false; }), std::nullopt);
    EXPECT_FALSE(fs::exists(autosaveFolder() / (ended + ".dxf")));
    EXPECT_FALSE(fs::exists(autosaveFolder() / (ended + ".txt")));
    EXPECT_TRUE(fs::exists(autosaveFolder() / "plan-1.dxf"));

    leaveCopy(ended);
    const auto chosen = wb::gui::offerRecovery([](const LeftBehindCopy&) { return true; });
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(fs::exists(chosen->copy.toStdString())) << "kept until this session has its own copy";
    Autosave saving = autosave();
    saving.adopt(*chosen);
    saving.writeNow();
    EXPECT_FALSE(fs::exists(chosen->copy.toStdString()));
    EXPECT_TRUE(fs::exists(saving.copyPath().toStdString()));
}

}  // namespace
