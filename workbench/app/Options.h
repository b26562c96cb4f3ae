// The command line of the zendry executable.
#pragma once
#include <optional>
#include <string>

namespace wb::app {

enum class Mode { Window, Script, Dump, Help };

struct Options {
    Mode mode = Mode::Window;
    std::string script;
    std::optional<std::string> drawing;
    std::optional<std::string> output;
    bool loadAddon = true;
};

std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace wb::app
