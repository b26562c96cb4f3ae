// The desktop opener against stand-in viewers on a PATH of the test's own: each writes the
// arguments it was started with, one a line, then "end".
#include "platform/shellapi.h"

#include "workbench/platform/DesktopOpener.h"
#include "workbench/platform/ProcessOpener.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

using namespace wb::platform;

namespace {

// Gives each test a temporary folder and a PATH that names nothing but its bin folder, so viewers
// installed on the machine are not found and the outcome depends on what installViewer() put
// there.
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(bin);
        const char* path = std::getenv("PATH");
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        m_oldPath = path ? path : "";
        ::setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", m_oldPath.c_str(), 1); }

    // A viewer that only uses the shell's built-ins, since PATH holds nothing else.
    void installViewer(const std::string& name)
    {
        const auto program = bin / name;
        // The arguments go out in a first command that truncates the log, and "end" in a second
        // that appends to it, so a reader that sees "end" has the complete list. $0 comes first
        // and shows which program ran.
        writeText(program, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                               (folder / "started").string() + "\"\nprintf 'end\\n' >> \"" +
                               (folder / "started").string() + "\"\n");
        ::chmod(program.c_str(), 0755);
    }

    // What the viewer wrote: its own path, then its arguments.
    std::vector<std::string> started()
    {
        const auto log = folder / "started";
        // The viewer runs as a process of its own, so its log is polled: 200 tries 50 ms apart,
        // about ten seconds, and then an empty list is returned.
        for (int i = 0; i < 200; ++i) {
            const std::string text = readText(log);
            // The length is tested first because size() - 4 would wrap around on a shorter text.
            if (text.size() >= 4 && text.compare(text.size() - 4, 4, "end\n") == 0) {
                std::vector<std::string> lines;
                // Splits the lines ahead of the marker: "a\nb\nend\n" has 8 characters, so the
                // loop takes "a" from 0 and "b" from 2, then stops at 4.
                for (std::size_t start = 0; start < text.size() - 4;) {
                    const std::size_t end = text.find('\n', start);
                    lines.push_back(text.substr(start, end - start));
                    start = end + 1;
                }
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    std::filesystem::path document(const std::string& name)
    {
        const auto file = folder / name;
        writeText(file, "content");
        return file;
    }

    // Must stay ahead of bin, whose initializer uses it: members are initialized in the order they
    // are declared.
    TempFolder folder;
    std::filesystem::path bin = folder / "bin";

private:
    std::string m_oldPath;
};

TEST_F(DesktopOpenerTest, HelpFilesPreferACHMViewerOtherFilesTheDesktopsOpener)
{
    struct Case {
        std::vector<std::string> installed;
        const char* file;
        const char* expected;
    };
    // For a .chm file in either letter case, xchm wins over kchmviewer and xdg-open is the last
    // resort. A text file is never given to xchm, so with xchm alone there is no viewer, which
    // nullptr stands for.
    const Case cases[] = {
        {{"xdg-open", "kchmviewer", "xchm"}, "Zendry.chm", "xchm"},
        {{"xdg-open", "kchmviewer"}, "Zendry.CHM", "kchmviewer"},
        {{"xdg-open"}, "Zendry.chm", "xdg-open"},
        {{"xdg-open", "xchm"}, "notes.txt", "xdg-open"},
        {{"xchm"}, "notes.txt", nullptr},
        {{}, "Zendry.chm", nullptr},
    };
    for (const Case& c : cases) {
        // Clears away the viewers of the previous row, which would otherwise still be found on
        // PATH.
        std::filesystem::remove_all(bin);
        std::filesystem::create_directory(bin);
        for (const std::string& name : c.installed)
            installViewer(name);
        const auto viewer = viewerFor(c.file);
        if (c.expected)
            EXPECT_EQ(viewer, bin / c.expected) << c.file;
        else
            EXPECT_FALSE(viewer) << c.file;
    }
}

TEST_F(DesktopOpenerTest, TheViewerGetsTheNameAsOneArgumentThatNoShellRead)
{
    installViewer("xchm");
    // If a shell parsed this name, its touch commands would leave files behind, in the working
    // directory or the test folder, and the blanks would split it into several arguments.
    const auto file = document("-x; touch pwned $(touch pwned2) `id` 'q' \"d\" Справка.chm");
    const OpenOutcome outcome = DesktopOpener().open({file, nullptr, 1});
    ASSERT_EQ(outcome.result, OpenResult::Started) << outcome.message;
    EXPECT_EQ(started(), (std::vector<std::string>{(bin / "xchm").string(), file.string()}));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(DesktopOpenerTest, WithoutAViewerItSaysWhatToInstall)
{
    const OpenOutcome help = DesktopOpener().open({document("Zendry.chm"), nullptr, 1});
    EXPECT_EQ(help.result, OpenResult::NoViewer);
    EXPECT_EQ(help.message, "нет программы для просмотра справки Zendry.chm: установите xchm или kchmviewer");

    const OpenOutcome other = DesktopOpener().open({document("a.pdf"), nullptr, 1});
    EXPECT_EQ(other.result, OpenResult::NoViewer);
    EXPECT_EQ(other.message, "no viewer for a.pdf: install xdg-utils");
}

TEST_F(DesktopOpenerTest, TheShellCallReportsAMissingViewerToTheWorkbench)
{
    // The opener is installed process-wide, which is how ShellExecuteA reaches it. The failure
    // comes back by two routes: as a code in the returned handle and as text through the listener.
    useDocumentOpener(std::make_unique<DesktopOpener>());
    std::vector<std::string> messages;
    setOpenFailureListener([&](const std::string& message) { messages.push_back(message); });
    const auto file = document("Zendry.chm");
    const HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // The listener holds a reference to the local messages, so it is removed before they go out of
    // scope.
    setOpenFailureListener(nullptr);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(result), SE_ERR_NOASSOC);
    EXPECT_EQ(messages, std::vector<std::string>{"нет программы для просмотра справки Zendry.chm: установите xchm или kchmviewer"});
}

TEST_F(DesktopOpenerTest, AViewerThatCannotRunIsAFailureNamingIt)
{
    // The execute bit lets the lookup accept this file, but it is neither a binary nor a #!
    // script, so starting it fails. That outcome must stay distinct from finding no viewer.
    writeText(bin / "xchm", "not a program");
    ::chmod((bin / "xchm").c_str(), 0755);
    const OpenOutcome outcome = DesktopOpener().open({document("Zendry.chm"), nullptr, 1});
    EXPECT_EQ(outcome.result, OpenResult::ViewerFailed);
    EXPECT_EQ(outcome.message, "cannot start " + (bin / "xchm").string() + " for Zendry.chm");
}

}  // namespace
