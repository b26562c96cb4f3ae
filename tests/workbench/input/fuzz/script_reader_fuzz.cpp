// libFuzzer target: any bytes are either refused as a session script with one message naming
// the line, or read as numbered UTF-8 lines whose comments, directives, control characters and
// key names are told apart without a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "workbench/input/KeyNames.h"
#include "workbench/input/Script.h"
#include "workbench/platform/RegistryNames.h"

using namespace wb::input;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = parseScript("fuzz.zs", bytes, error);
    if (!script) {
        if (!error.starts_with("fuzz.zs:") || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    for (std::size_t i = 0; i < script->lines.size(); ++i) {
        const ScriptLine& line = script->lines[i];
        if (line.number != i + 1 || line.text.find('\n') != std::string::npos) std::abort();
        if (!wb::platform::isUtf8(line.text)) std::abort();
        if (const auto control = line.controlCharacter(); control && (*control == U'\t' || !isControlCharacter(*control)))
            std::abort();
        if (line.isComment() && line.isDirective()) std::abort();
        if (!line.isDirective()) continue;
        const std::string name = line.directiveName();
        const std::string arguments = line.directiveArguments();
        if (name.empty() || !line.text.starts_with("@" + name)) std::abort();
        if (!arguments.empty() && (arguments.front() == ' ' || arguments.front() == '\t')) std::abort();
        if (name == "key") parseKey(arguments);
    }
    return 0;
}
