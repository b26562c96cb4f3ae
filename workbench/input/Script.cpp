#include "workbench/input/Script.h"

#include <cctype>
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
    return text.size() >= 2 && text[0] == '@' && std::isalpha(static_cast<unsigned char>(text[1]));
}

std::string ScriptLine::directiveName() const
{
    const std::size_t end = text.find_first_of(" \t");
    return text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string ScriptLine::directiveArguments() const
{
    const std::size_t end = text.find_first_of(" \t");
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.find_first_not_of(" \t", end);
    return start == std::string::npos ? std::string() : text.substr(start);
}

Script scriptFromLines(std::string name, const std::vector<std::string>& lines)
{
    Script script{std::move(name), std::filesystem::current_path().string(), {}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        script.lines.push_back({i + 1, lines[i]});
    return script;
}

std::optional<Script> readScript(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> lines;
    std::istringstream text(bytes.str());
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!platform::isUtf8(line)) {
            error = path + ":" + std::to_string(lines.size() + 1) + ": the line is not UTF-8";
            return std::nullopt;
        }
        lines.push_back(line);
    }
    Script script = scriptFromLines(path, lines);
    script.folder = std::filesystem::absolute(path).parent_path().string();
    return script;
}

}  // namespace wb::input
