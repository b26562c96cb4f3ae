// Saving never damages what is on disk and never overwrites someone else's change unasked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "workbench/dxf/AtomicSave.h"
#include "workbench/dxf/DocumentSave.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"

using namespace wb::dxf;
namespace fs = std::filesystem;

namespace {

const std::string kDrawing = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWalls\n0\nENDSEC\n0\nEOF\n";

class DxfSave : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zendry-dxf-save-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

}  // namespace

TEST_F(DxfSave, ReplacesTheFileAndKeepsThePreviousAsBak) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto doc = loadDocument(plan);
    ASSERT_TRUE(doc.ok());
    DocumentEdit edit(*doc);
    edit.setValue(*findTag(*doc, doc->record(*findEntity(*doc, "LINE")), 8), "Doors");
    auto saved = saveDocument(*doc, &edit, plan);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(read(plan), saved->bytes());
    EXPECT_NE(read(plan).find("Doors"), std::string::npos);
    EXPECT_EQ(read(path("plan.bak")), kDrawing);
    EXPECT_EQ(filesInFolder(), 2u) << "no temporary file left behind";

    // The returned document is the new state on disk: saving it again needs no force.
    auto again = saveDocument(*saved, nullptr, plan);
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(read(path("plan.bak")), saved->bytes());
}

TEST_F(DxfSave, RefusesToOverwriteAFileChangedOnDiskUnlessForced) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto doc = loadDocument(plan);
    ASSERT_TRUE(doc.ok());
    std::string theirs = kDrawing;
    theirs.replace(theirs.find("Walls"), 5, "Roofs");
    write(plan, theirs);

    auto refused = saveDocument(*doc, nullptr, plan);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("changed on disk since it was opened"), std::string::npos);
    EXPECT_EQ(read(plan), theirs);

    auto forced = saveDocument(*doc, nullptr, plan, SaveOptions{.overwriteChangedFile = true});
    ASSERT_TRUE(forced.ok()) << forced.error().message;
    EXPECT_EQ(read(plan), kDrawing);
}

TEST_F(DxfSave, ATouchedButUnchangedFileIsNotAConflict) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto doc = loadDocument(plan);
    ASSERT_TRUE(doc.ok());
    fs::last_write_time(plan, fs::last_write_time(plan) + std::chrono::seconds(5));
    EXPECT_TRUE(saveDocument(*doc, nullptr, plan).ok());
}

TEST_F(DxfSave, FailuresLeaveTheOldFileUntouchedAndSayWhy) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);

    auto gone = saveAtomically(path("no-such-folder/plan.dxf"), kDrawing);
    ASSERT_FALSE(gone.ok());
    EXPECT_NE(gone.error().message.find("No such file or directory"), std::string::npos) << gone.error().message;

    auto folder = saveAtomically(folder_.string(), kDrawing);
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.error().message.find("it is a folder"), std::string::npos);

    // A full disk, as the kernel reports it to a writer over its file-size limit.
    std::string big(1 << 20, 'x');
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto full = saveAtomically(plan, big);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    ASSERT_FALSE(full.ok());
    EXPECT_NE(full.error().message.find("writing failed: File too large; the file on disk is unchanged"),
              std::string::npos)
        << full.error().message;

    EXPECT_EQ(read(plan), kDrawing);
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary or backup file left behind";
}

TEST_F(DxfSave, AReadOnlyFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop writes";
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    auto denied = saveAtomically(plan, "new");
    fs::permissions(folder_, fs::perms::owner_all);
    ASSERT_FALSE(denied.ok());
    EXPECT_NE(denied.error().message.find("Permission denied"), std::string::npos) << denied.error().message;
    EXPECT_EQ(read(plan), kDrawing);
}

TEST_F(DxfSave, AnEditThatWouldNotReadBackIsNotWritten) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto doc = loadDocument(plan);
    ASSERT_TRUE(doc.ok());
    DocumentEdit edit(*doc);
    Record line = doc->record(*findEntity(*doc, "LINE"));
    edit.insertBefore(line.begin, {{0, "POLYLINE"}});  // a POLYLINE without its SEQEND
    auto saved = saveDocument(*doc, &edit, plan);
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().message.find("cannot be read back"), std::string::npos) << saved.error().message;
    EXPECT_EQ(read(plan), kDrawing);
}

TEST(DxfBackupName, ReplacesTheExtension) {
    EXPECT_EQ(backupPathFor("a/plan.dxf"), "a/plan.bak");
    EXPECT_EQ(backupPathFor("a.d/plan"), "a.d/plan.bak");
    EXPECT_EQ(backupPathFor(".hidden"), ".hidden.bak");
}
