#include "workbench/app/Options.h"

#include <string_view>

namespace wb::app {

const char* usage()
{
    return "usage: zendry [--no-addon] [DRAWING]\n"
           "       zendry [--no-addon] --script FILE [DRAWING] [-o OUT]\n"
           "       zendry --dump DRAWING\n"
           "       zendry --check-text [--fix-layout] DRAWING...\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            options.mode = Mode::Help;
        } else if (arg == "--no-addon") {
            options.loadAddon = false;
        } else if (arg == "--script" || arg == "--dump" || arg == "-o") {
            if (!hasValue) {
                error = std::string(arg) + " needs a file";
                return std::nullopt;
            }
            const std::string value = argv[++i];
            if (arg == "-o") {
                options.output = value;
            } else if (options.mode != Mode::Window) {
                error = "only one of --script and --dump";
                return std::nullopt;
            } else if (arg == "--script") {
                options.mode = Mode::Script;
                options.script = value;
            } else {
                options.mode = Mode::Dump;
                options.drawing = value;
            }
        } else if (!arg.empty() && arg.front() == '-') {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (!options.drawing) {
            options.drawing = std::string(arg);
        } else {
            error = "more than one drawing given";
            return std::nullopt;
        }
    }
    if (options.output && options.mode != Mode::Script) {
        error = "-o goes with --script";
        return std::nullopt;
    }
    return options;
}

}  // namespace wb::app
