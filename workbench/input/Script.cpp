/*
 * Reads a script file into numbered lines and classifies each line on demand. readScript() loads
 * the bytes, parseScript() splits and checks them, and scriptFromLines() numbers the result, so a
 * script given as bytes or as lines goes through the same steps. Whether a line is a comment or a
 * directive is not stored but worked out from its text at each call.
 */
#include "workbench/input/Script.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "workbench/platform/RegistryNames.h"

namespace wb::input {

bool ScriptLine::isComment() const
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '#';
}

bool ScriptLine::isDirective() const
{
    // The cast matters: bytes of UTF-8 text can be negative as char, and std::isalpha is undefined
    // for such values.
    return text.size() >= 2 && text[0] == '@' && std::isalpha(static_cast<unsigned char>(text[1]));
}

std::string ScriptLine::directiveName() const
{
    // Call this only when isDirective() holds, since substr(1) throws on an empty line. For "@type
    // hello" the blank is at 5, so 4 characters are taken from position 1.
    const std::size_t end = text.find_first_of(" \t");
    return text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string ScriptLine::directiveArguments() const
{
    const std::size_t end = text.find_first_of(" \t");
    if (end == std::string::npos)
        return {};
    // Blanks between the name and the arguments are skipped, but those at the end of the line are
    // kept as part of the arguments.
    const std::size_t start = text.find_first_not_of(" \t", end);
    return start == std::string::npos ? std::string() : text.substr(start);
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::optional<char32_t> ScriptLine::controlCharacter() const
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The test for below 0x80 is needed because isControlCharacter() expects code points: a
        // continuation byte such as 0x85 inside an ordinary letter would otherwise pass for a C1
        // control.
        if (byte != '\t' && byte < 0x80 && isControlCharacter(byte))
            return byte;
        // C1 controls, U+0080..U+009F, are 0xC2 0x80..0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size()) {
            // After 0xC2 the second byte equals the code point, so 0xC2 0x85 is U+0085 and can be
            // returned as it is.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next < 0xA0)
                return next;
        }
    }
    return std::nullopt;
}

Script scriptFromLines(std::string name, const std::vector<std::string>& lines)
{
    // The current folder stands in until readScript() replaces it with the folder of the file.
    Script script{std::move(name), std::filesystem::current_path().string(), {}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        script.lines.push_back({i + 1, lines[i]});
    return script;
}

std::optional<Script> parseScript(const std::string& name, const std::string& bytes, std::string& error)
{
    std::vector<std::string> lines;
    std::istringstream text(bytes);
    // A line end at the very end of the bytes adds no empty line, so it does not turn into an
    // extra Enter.
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!platform::isUtf8(line)) {
            // The faulty line has not been stored yet, hence the + 1 for its 1-based number.
            error = name + ":" + std::to_string(lines.size() + 1) + ": the line is not UTF-8";
            return std::nullopt;
        }
        lines.push_back(line);
    }
    return scriptFromLines(name, lines);
}

std::optional<Script> readScript(const std::string& path, std::string& error)
{
    std::error_code ec;
    // Opening a folder as a stream can succeed on some platforms, so it is ruled out first. With
    // `ec` a path that does not exist gives false instead of throwing, and is reported by the open
    // below.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": cannot read the script: it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, not on `in`, so it passes the check below as a
    // script without lines.
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad()) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    auto script = parseScript(path, bytes.str(), error);
    if (script)
        script->folder = std::filesystem::absolute(path).parent_path().string();
    return script;
}

}  // namespace wb::input
