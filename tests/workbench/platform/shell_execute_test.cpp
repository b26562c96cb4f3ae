#include "platform/shellapi.h"

#include "workbench/platform/ProcessOpener.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wb::platform;

namespace {

struct RecordingOpener final : DocumentOpener {
    std::vector<OpenRequest>* requests;
    OpenOutcome answer;
    RecordingOpener(std::vector<OpenRequest>* r, OpenOutcome a) : requests(r), answer(std::move(a)) {}
    OpenOutcome open(const OpenRequest& request) override
    {
        requests->push_back(request);
        return answer;
    }
};

class ShellExecute : public ::testing::Test {
protected:
    void SetUp() override
    {
        answerWith({OpenResult::Started, {}});
        setOpenFailureListener([this](const std::string& message) { failures.push_back(message); });
        writeText(help, "help");
    }
    void TearDown() override { setOpenFailureListener(nullptr); }

    void answerWith(OpenOutcome outcome) { useDocumentOpener(std::make_unique<RecordingOpener>(&requests, outcome)); }

    static INT_PTR code(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result); }

    TempFolder folder;
    std::filesystem::path help = folder / "Zendry.chm";
    std::vector<OpenRequest> requests;
    std::vector<std::string> failures;
};

TEST_F(ShellExecute, TheHelpCommandsCallHandsTheFileToTheOpener)
{
    int owner = 0;
    const INT_PTR result = code(ShellExecuteA(&owner, "open", help.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    EXPECT_GT(result, 32);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, help);
    EXPECT_EQ(requests[0].owner, &owner);
    EXPECT_EQ(requests[0].show, SW_SHOWNORMAL);
    EXPECT_TRUE(failures.empty());
}

TEST_F(ShellExecute, OpenIsTheOnlyVerbAndTheDefault)
{
    for (const char* verb : {static_cast<const char*>(nullptr), "", "OPEN", "Open"})
        EXPECT_GT(code(ShellExecuteA(nullptr, verb, help.c_str(), nullptr, nullptr, SW_SHOW)), 32) << verb;
    EXPECT_EQ(requests.size(), 4u);

    EXPECT_EQ(code(ShellExecuteA(nullptr, "print", help.c_str(), nullptr, nullptr, SW_SHOW)), SE_ERR_NOASSOC);
    EXPECT_EQ(requests.size(), 4u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("print"), std::string::npos) << failures[0];
}

TEST_F(ShellExecute, NamesAreWindows1251AndRelativeOnesStartAtTheGivenFolder)
{
    std::filesystem::create_directory(folder / "Справка");
    const auto cyrillic = folder / "Справка" / "Зендри.chm";
    writeText(cyrillic, "help");

    // "Справка" and "Зендри.chm" in Windows-1251.
    const std::string ansiFolder = (folder / "\xD1\xEF\xF0\xE0\xE2\xEA\xE0").string();
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", "\xC7\xE5\xED\xE4\xF0\xE8.chm", nullptr, ansiFolder.c_str(),
                                 SW_SHOWNORMAL)),
              32);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, cyrillic);

    const std::string current = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", "./sub/../Zendry.chm", nullptr, nullptr, SW_SHOWNORMAL)), 32);
    ASSERT_EQ(::chdir(current.c_str()), 0);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].file, help) << "the opener gets a plain absolute path";
}

TEST_F(ShellExecute, FailuresReturn32OrLessAndAreReported)
{
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", (folder / "missing.chm").c_str(), nullptr, nullptr, SW_SHOWNORMAL)),
              SE_ERR_FNF);
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", nullptr, nullptr, nullptr, SW_SHOWNORMAL)), SE_ERR_FNF);
    EXPECT_TRUE(requests.empty());

    answerWith({OpenResult::NoViewer, "no viewer for Zendry.chm: install xchm or kchmviewer"});
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", help.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), SE_ERR_NOASSOC);
    answerWith({OpenResult::ViewerFailed, "cannot start /usr/bin/xchm for Zendry.chm"});
    EXPECT_LE(code(ShellExecuteA(nullptr, "open", help.c_str(), nullptr, nullptr, SW_SHOWNORMAL)), 32);

    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[0].find("missing.chm"), std::string::npos) << failures[0];
    EXPECT_EQ(failures[2], "no viewer for Zendry.chm: install xchm or kchmviewer");
    EXPECT_EQ(failures[3], "cannot start /usr/bin/xchm for Zendry.chm");
}

}  // namespace
