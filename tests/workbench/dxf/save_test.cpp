// Saving never damages what is on disk and never overwrites someone else's change unasked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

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
    std::vector<std::string> temporariesInFolder() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with(".zendry-save-")) found.push_back(entry.path().filename());
        return found;
    }

    // Loads the drawing at `from`, moves its line to layer Doors and saves it to `to`.
    static Result<Document> saveWithTheLineOnDoors(const std::string& from, const std::string& to) {
        auto doc = loadDocument(from);
        if (!doc) return doc.error();
        DocumentEdit edit(*doc);
        edit.setValue(*findTag(*doc, doc->record(*findEntity(*doc, "LINE")), 8), "Doors");
        return saveDocument(*doc, &edit, to);
    }

    struct ChildEnd {
        int status = 0;
        std::string message;  // what the child's save said
    };
    // Runs a save in a child process under a file-size limit, where a signal may end it.
    static ChildEnd saveInChild(rlim_t sizeLimit, const std::function<Status()>& save) {
        int pipeFds[2];
        EXPECT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = sizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            Status saved = save();
            std::string said = saved ? "saved" : saved.error().message;
            [[maybe_unused]] auto n = ::write(pipeFds[1], said.data(), said.size());
            ::_exit(saved ? 0 : 3);
        }
        ::close(pipeFds[1]);
        ChildEnd end;
        char buf[512];
        for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) end.message.append(buf, static_cast<std::size_t>(n));
        ::close(pipeFds[0]);
        ::waitpid(child, &end.status, 0);
        return end;
    }

    fs::path folder_;
};

}  // namespace

TEST_F(DxfSave, ReplacesTheFileAndKeepsThePreviousAsBak) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto saved = saveWithTheLineOnDoors(plan, plan);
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

// The document reads from its own copy of the file: another program rewriting the drawing in
// place, longer or shorter, changes neither its bytes nor what a save writes from them.
TEST_F(DxfSave, ADrawingRewrittenInPlaceAfterOpeningIsSavedAsItWasRead) {
    for (const std::string& theirs : {kDrawing + std::string(100000, '\n'), std::string("0\nEOF\n")}) {
        std::string plan = path("plan.dxf");
        write(plan, kDrawing);
        auto doc = loadDocument(plan);
        ASSERT_TRUE(doc.ok()) << doc.error().message;
        std::ofstream(plan, std::ios::binary | std::ios::trunc) << theirs;

        EXPECT_EQ(doc->bytes(), kDrawing);
        auto copy = saveDocument(*doc, nullptr, path("copy.dxf"));
        ASSERT_TRUE(copy.ok()) << copy.error().message;
        EXPECT_EQ(read(path("copy.dxf")), kDrawing);
        EXPECT_FALSE(saveDocument(*doc, nullptr, plan).ok()) << "the change on disk is still noticed";
        EXPECT_EQ(read(plan), theirs);
    }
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

    EXPECT_EQ(read(plan), kDrawing);
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary or backup file left behind";
}

// A full disk, as the kernel reports it to a writer over its file-size limit: the write fails
// with a message instead of the signal ending the program, and nothing is left half-written.
TEST_F(DxfSave, AFileSizeLimitFailsTheSaveWithAMessage) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    auto end = saveInChild(4096, [&] {
        ::signal(SIGXFSZ, SIG_DFL);
        return saveAtomically(plan, std::string(1 << 20, 'x'));
    });
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status);
    EXPECT_EQ(WEXITSTATUS(end.status), 3);
    EXPECT_EQ(end.message, plan + ": cannot save: writing failed: File too large; the file on disk is unchanged");
    EXPECT_EQ(read(plan), kDrawing);
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary or backup file left behind";
}

TEST_F(DxfSave, AFullDiskWhileCopyingTheBackupKeepsThePreviousBackup) {
    std::string plan = path("plan.dxf");
    const std::string old(256 << 10, 'o');
    write(plan, old);
    write(path("plan.bak"), "previous backup");
    auto end = saveInChild(64 << 10, [&] { return saveAtomically(plan, kDrawing, true, BackupBy::Copy); });
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << WTERMSIG(end.status);
    EXPECT_EQ(end.message, plan + ": cannot save: cannot keep the previous version as " + path("plan.bak") +
                               ": File too large; the file on disk is unchanged");
    EXPECT_EQ(read(plan), old);
    EXPECT_EQ(read(path("plan.bak")), "previous backup");
    EXPECT_EQ(temporariesInFolder(), std::vector<std::string>{});

    ASSERT_TRUE(saveAtomically(plan, kDrawing, true, BackupBy::Copy).ok());
    EXPECT_EQ(read(path("plan.bak")), old);
    EXPECT_EQ(read(plan), kDrawing);
}

// A save killed part-way leaves its temporary; the next save of the same drawing removes it, and
// leaves other drawings' temporaries alone.
TEST_F(DxfSave, TheNextSaveRemovesTemporariesAKilledSaveLeft) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    write(path(".zendry-save-other.dxf-a1b2c3"), "another drawing's save");
    auto end = saveInChild(64 << 10, [&] {
        ::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
        return saveAtomically(plan, std::string(1 << 20, 'x'));
    });
    ASSERT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL) << end.message;
    ASSERT_EQ(temporariesInFolder().size(), 2u) << "the killed save left its temporary";
    EXPECT_EQ(read(plan), kDrawing);

    ASSERT_TRUE(saveAtomically(plan, "new").ok());
    EXPECT_EQ(temporariesInFolder(), std::vector<std::string>{".zendry-save-other.dxf-a1b2c3"});
    EXPECT_EQ(read(plan), "new");
    EXPECT_EQ(read(path("plan.bak")), kDrawing);
}

TEST_F(DxfSave, ADrawingNamedBakIsNeverItsOwnBackup) {
    std::string plan = path("plan.bak");
    write(plan, kDrawing);
    auto saved = saveWithTheLineOnDoors(plan, plan);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(read(plan), saved->bytes());
    EXPECT_EQ(read(path("plan.bak.bak")), kDrawing);
}

// However the path is spelled — another relative form, the absolute path, a link — it is the
// file that was opened, and someone's change to it is not overwritten.
TEST_F(DxfSave, TheChangedOnDiskCheckKnowsTheFileHoweverItsPathIsSpelled) {
    write(path("big.dxf"), kDrawing);
    fs::create_directories(folder_ / "sub");
    fs::create_symlink("big.dxf", folder_ / "link.dxf");
    const fs::path cwd = fs::current_path();
    fs::current_path(folder_);
    auto doc = loadDocument("big.dxf");
    std::string theirs = kDrawing;
    theirs.replace(theirs.find("Walls"), 5, "Roofs");
    write("big.dxf", theirs);
    for (const std::string& spelling : std::vector<std::string>{"./big.dxf", "sub/../big.dxf", path("big.dxf"), "link.dxf"}) {
        ASSERT_TRUE(doc.ok());
        auto refused = saveDocument(*doc, nullptr, spelling);
        EXPECT_FALSE(refused.ok()) << spelling;
        EXPECT_EQ(read("big.dxf"), theirs) << spelling;
    }
    fs::current_path(cwd);
}

TEST_F(DxfSave, SavingThroughALinkWritesTheLinkedDrawingAndKeepsTheLink) {
    fs::create_directories(folder_ / "real");
    write(path("real/plan.dxf"), kDrawing);
    fs::create_symlink("real/plan.dxf", folder_ / "plan.dxf");
    std::string link = path("plan.dxf");
    auto saved = saveWithTheLineOnDoors(link, link);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(path("real/plan.dxf")), saved->bytes());
    EXPECT_EQ(read(path("real/plan.bak")), kDrawing);
    // The saved document knows it is still that file: saving again needs no force.
    EXPECT_TRUE(saveDocument(*saved, nullptr, link).ok());
}

TEST_F(DxfSave, AReadOnlyDrawingIsRefusedAndSaveAsStillWorks) {
    std::string plan = path("plan.dxf");
    write(plan, kDrawing);
    fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto doc = loadDocument(plan);
    ASSERT_TRUE(doc.ok());
    auto refused = saveDocument(*doc, nullptr, plan);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, plan + ": cannot save: the drawing is read-only; save it under another name");
    EXPECT_EQ(filesInFolder(), 1u);

    auto savedAs = saveDocument(*doc, nullptr, path("copy.dxf"));
    ASSERT_TRUE(savedAs.ok()) << savedAs.error().message;
    EXPECT_EQ(read(path("copy.dxf")), kDrawing);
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
    EXPECT_EQ(backupPathFor("a/plan.bak"), "a/plan.bak.bak");
    EXPECT_EQ(backupPathFor("a/PLAN.BAK"), "a/PLAN.BAK.bak");
}
