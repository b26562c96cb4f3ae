// The editor's way to save: a drawing whose file changed on disk since it was opened is refused
// with a message, and written over only when forced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/DrawingFiles.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EditorDrawingFiles, AFileChangedOnDiskIsOverwrittenOnlyWhenForced) {
    const fs::path folder = fs::temp_directory_path() / ("zendry-drawing-files-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "plan.dxf").string();
    fs::copy_file(std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data/layer_states_ac1018.dxf", file);
    std::string error;
    auto drawing = wb::editor::loadDrawing(file, error);
    ASSERT_TRUE(drawing) << error;

    const std::string theirs = readFile(file) + "999\r\nsomeone else's tail\r\n";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << theirs;
    wb::db::impl(*drawing).layers().set("Notes", {true, false});

    auto refused = wb::editor::saveDrawing(*drawing, file);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("changed on disk"), std::string::npos) << *refused;
    EXPECT_NE(refused->find(file), std::string::npos) << "names the file: " << *refused;
    EXPECT_EQ(readFile(file), theirs) << "their file stays";

    EXPECT_EQ(wb::editor::saveDrawing(*drawing, file, true), std::nullopt);
    EXPECT_NE(readFile(file), theirs);
    EXPECT_EQ(readFile((folder / "plan.bak").string()), theirs) << "the file written over is the backup";
    auto reread = wb::editor::loadDrawing(file, error);
    ASSERT_TRUE(reread) << error;
    EXPECT_TRUE(wb::db::impl(*reread).layers().get("Notes").off);
    fs::remove_all(folder);
}

}  // namespace
