// acedFindFile: the support path in its order, file names matched without regard to case, the
// real path returned.
#include "editor_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/acedads.h"
#include "workbench/editor/SupportPath.h"

namespace {

namespace fs = std::filesystem;

// Looks up real files through acedFindFile. The fixture builds a temporary tree for this process
// with a fonts and a drawing folder; tests put files there with touch, register the folders on the
// host's support path and ask find for a name. The tree goes away with the fixture, so files of
// one test don't reach the next.
class SupportPaths : public EditorFixture {
protected:
    SupportPaths() : root(fs::temp_directory_path() / ("zendry-support-" + std::to_string(::getpid())))
    {
        fs::create_directories(root / "fonts");
        fs::create_directories(root / "drawing");
    }
    ~SupportPaths() override { fs::remove_all(root); }

    static void touch(const fs::path& file) { std::ofstream(file) << "x"; }

    std::string find(const char* name)
    {
        char found[ACED_MAX_PATH];
        // The buffer is read only after RTNORM; a failed lookup becomes an empty string.
        return acedFindFile(name, found) == RTNORM ? std::string(found) : std::string();
    }

    fs::path root;
};

TEST_F(SupportPaths, NamesMatchWithoutCaseAndTheRealNameComesBack)
{
    touch(root / "fonts" / "probe-font.shx");
    host.supportPath().addFolder(root / "fonts");
    EXPECT_EQ(find("Probe-Font.SHX"), (root / "fonts" / "probe-font.shx").string());
    EXPECT_EQ(find("missing.shx"), "");
}

TEST_F(SupportPaths, ConfiguredFoldersComeBeforeTheDrawingsFolder)
{
    touch(root / "fonts" / "Probe-Help.chm");
    touch(root / "drawing" / "probe-help.chm");
    touch(root / "drawing" / "only-here.txt");
    // Set before the font folder is added, so the order expected below cannot come from the order
    // of these two calls.
    host.supportPath().setDrawingFolder(root / "drawing");
    host.supportPath().addFolder(root / "fonts");
    EXPECT_EQ(find("probe-help.chm"), (root / "fonts" / "Probe-Help.chm").string());
    EXPECT_EQ(find("only-here.txt"), (root / "drawing" / "only-here.txt").string());
}

TEST_F(SupportPaths, TheDataFolderIsBesideTheExecutablesFolder)
{
    const fs::path data = wb::editor::SupportPath::dataFolder();
    EXPECT_EQ(data.filename(), "data");
    EXPECT_EQ(host.supportPath().folders().front(), data);
}

}  // namespace
