/*
 * Runs the text check from the command line: it reads the arguments, loads the dictionaries,
 * spreads the drawings over worker threads and prints what they found. The workers share a counter
 * that hands out files and a result list with one slot per file; a mutex guards the results and
 * the count of finished drawings. The main thread shows progress until all are done, joins the
 * workers and only then prints, so the output does not depend on which drawing finished first.
 */
#include "workbench/app/CheckTextCommand.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "spelling/dictionaries.h"
#include "spelling/personal_words.h"
#include "spelling/word_check.h"
#include "workbench/app/DrawingTextCheck.h"
#include "workbench/platform/ProcessRegistry.h"

namespace wb::app {
namespace {

constexpr const char* SPELLING_KEY = "HKEY_CURRENT_USER\\SOFTWARE\\Zendry\\Spelling";

std::string languagesSetting()
{
    const auto value = platform::processRegistry().value(SPELLING_KEY, "Languages");
    // A value that is absent or not a string falls back to the default languages.
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : spelling::DEFAULT_LANGUAGES;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

void printFindings(const std::string& file, const DrawingCheck& checked)
{
    for (const TextFinding& f : checked.findings) {
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\n", file.c_str(), f.handle.c_str(), f.layer.c_str(), f.position.c_str(),
                    f.word.c_str(), f.wrongLayout ? "layout" : "unknown", f.suggestion.c_str());
    }
}

}  // namespace

std::optional<int> checkTextCommandLine(int argc, char** argv)
{
    // Nothing is returned for other command lines, so the caller can tell "not this command" from
    // an exit status.
    if (argc < 2 || std::string_view(argv[1]) != "--check-text")
        return std::nullopt;
    bool fixLayout = false;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--fix-layout") {
            fixLayout = true;
        } else if (!arg.empty() && arg.front() == '-') {
            std::fprintf(stderr, "zendry: unknown option %s for --check-text\n", argv[i]);
            // A wrong option ends the command before any drawing is opened.
            return 2;
        } else if (std::find(files.begin(), files.end(), arg) == files.end()) {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "zendry: --check-text needs at least one drawing\n");
        return 2;
    }

    const std::vector<std::string> languages = spelling::LanguageList(languagesSetting());
    const auto folders = spelling::SystemDictionaryFolders();
    auto loaded = spelling::Dictionaries::Load(languages, folders);
    std::vector<std::string> folderNames;
    for (const auto& folder : folders)
        folderNames.push_back(folder.string());
    // Without a single dictionary the command stops with 2. If only some are missing, it warns and
    // goes on.
    if (loaded.dictionaries.Empty()) {
        std::fprintf(stderr, "zendry: no dictionary for %s in %s: nothing can be checked\n",
                     languages.empty() ? "any language" : joined(languages).c_str(), joined(folderNames).c_str());
        return 2;
    }
    if (!loaded.missing.empty()) {
        std::fprintf(stderr, "zendry: no dictionary for %s in %s: its words are reported as unknown\n",
                     joined(loaded.missing).c_str(), joined(folderNames).c_str());
    }
    const spelling::PersonalWords personal(spelling::PersonalWordsFile());

    // One worker a core, each with its own check (they keep what they looked up) over the
    // dictionaries, which are only read; the results are printed in the order of the files.
    std::vector<DrawingCheck> results(files.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex mutex;
    std::condition_variable progressed;
    const auto work = [&] {
        spelling::WordCheck check(loaded.dictionaries, &personal);
        // The atomic increment gives each index to one worker only. A worker that draws an index
        // past the end stops.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            DrawingCheck checked = checkDrawingText(files[i], check, fixLayout);
            // Locked only after the check itself, so that drawings really are checked side by
            // side.
            const std::lock_guard lock(mutex);
            results[i] = std::move(checked);
            ++done;
            progressed.notify_one();
        }
    };
    // hardware_concurrency may return 0, which becomes one worker. 16 cores and 3 files give 3
    // workers. The upper bound is at least 1 because an empty file list has returned above.
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, files.size());
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back(work);

    const bool terminal = isatty(STDERR_FILENO) == 1;
    {
        std::unique_lock lock(mutex);
        // The count is tested under the lock, so a notification sent before the wait is not missed
        // and a spurious wake-up only redraws the line.
        while (done < files.size()) {
            progressed.wait_for(lock, std::chrono::milliseconds(200));
            if (terminal)
                std::fprintf(stderr, "\rchecking texts: %zu of %zu drawings", done, files.size());
        }
    }
    for (std::thread& t : threads)
        t.join();
    // Back to the start of the line and erase it, so that no progress text is left behind.
    if (terminal)
        std::fprintf(stderr, "\r\033[K");

    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        printFindings(files[i], results[i]);
        // max keeps a 2 from an earlier drawing: findings alone raise the status to 1 and never
        // lower it.
        if (!results[i].findings.empty())
            status = std::max(status, 1);
        // A drawing can have both findings and an error, when it was checked but could not be
        // saved.
        if (!results[i].error.empty()) {
            std::fprintf(stderr, "zendry: %s\n", results[i].error.c_str());
            status = 2;
        }
    }
    return status;
}

}  // namespace wb::app
