/*
 * Carries one scripted session from reading the script to the exit code. The script is read before
 * the host is built, then the drawing and the add-on are loaded, the command line runs with the
 * script as its input, and the result is saved last. The objects on runSession()'s stack refer to
 * one another, so the order of their declarations is also what keeps their destruction in order.
 */
#include "workbench/input/SessionRunner.h"

#include <cstdio>
#include <filesystem>

#include "host/dbmain.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/Transcript.h"
#include "workbench/input/Directives.h"
#include "workbench/input/ScriptSource.h"

namespace wb::input {
namespace {

void toStandardError(const std::string& message)
{
    // Standard output is flushed first, so that the transcript so far comes before the message
    // when both go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

}  // namespace

bool loadBundledAddon()
{
    editor::Host* host = editor::Host::current();
    const std::filesystem::path addon = editor::SupportPath::dataFolder() / "qpxZendry.arx";
    std::error_code ec;
    // No current host or no add-on file counts as success; false is kept for an add-on that is
    // there and was refused. The `ec` overload keeps a file system error from throwing.
    if (!host || !std::filesystem::is_regular_file(addon, ec))
        return true;
    if (const auto refused = host->modules().load(addon)) {
        toStandardError("zendry: " + *refused);
        return false;
    }
    return true;
}

namespace {

// Declared after the host, so that it acts first when the session ends.
struct SessionEndsProcess {
    editor::Host& host;
    ~SessionEndsProcess() { host.endsWithProcess(); }
};

}  // namespace

int runSession(const SessionOptions& options)
{
    std::string error;
    auto script = readScript(options.script, error);
    if (!script) {
        toStandardError(error);
        return 2;
    }
    editor::Host host;
    // This also covers the early return when the drawing cannot be read.
    const SessionEndsProcess endsProcess{host};
    if (options.drawing) {
        auto drawing = editor::loadDrawing(*options.drawing, error);
        if (!drawing) {
            toStandardError(error);
            return 2;
        }
        host.replaceDrawing(std::move(drawing), *options.drawing);
    }
    // The result is ignored on purpose of the flow here: a refused add-on leaves its message, but
    // the script still runs and the exit code does not change.
    if (options.loadAddon)
        loadBundledAddon();

    // Must come before the next statement, which moves the script away; Directives keeps its own
    // copy of the folder.
    Directives directives(host, script->folder);
    ScriptSource source(std::move(*script), directives, toStandardError,
                        [&host] { return host.commandLine().wantsToRunQueued(); });
    // Declared after the source, so it is destroyed first and its event filter is gone before the
    // source is.
    const ScriptFeeder feeder(source);
    host.commandLine().setInput(&source);
    host.commandLine().run();
    // The host outlives the source, so the command line must not keep a pointer to it.
    host.commandLine().setInput(nullptr);
    host.transcript().finish();
    // A failed script returns before the save, so the output file is not written from a session
    // that broke off.
    if (source.failed())
        return 1;
    if (options.output) {
        if (const auto refused = editor::saveDrawing(host.drawing(), *options.output)) {
            toStandardError(*refused);
            return 1;
        }
    }
    return 0;
}

}  // namespace wb::input
