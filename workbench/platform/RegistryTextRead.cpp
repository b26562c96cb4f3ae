#include "workbench/platform/RegistryNames.h"
#include "workbench/platform/RegistryText.h"
#include "workbench/platform/RegistryTextQuoting.h"
#include "workbench/platform/RegistryTreeEdit.h"

#include <charconv>

namespace wb::platform {
namespace {

std::string_view trimmed(std::string_view s)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<std::uint32_t> parseDword(std::string_view digits, std::string& error)
{
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || digits.size() > 8 || ec != std::errc{} || end != digits.data() + digits.size()) {
        error = "dword: needs one to eight hexadecimal digits, not \"" + std::string(digits) + "\"";
        return std::nullopt;
    }
    return value;
}

// Reads `"Name"=data` or `@=data` into `key`.
bool parseValueLine(std::string_view line, RegistryKey& key, std::string& error)
{
    std::string name;
    if (line.front() == '@') {
        line.remove_prefix(1);
    } else {
        auto quoted = unquoteRegistryString(line, error);
        if (!quoted) {
            error = "a value line must begin with \"Name\" or @ (" + error + ")";
            return false;
        }
        name = std::move(*quoted);
    }
    line = trimmed(line);
    if (line.empty() || line.front() != '=') {
        error = "expected = after the value name";
        return false;
    }
    auto data = parseRegistryData(trimmed(line.substr(1)), error);
    if (!data)
        return false;
    if (findValue(key, name)) {
        error = "value " + (name.empty() ? std::string("@") : "\"" + name + "\"") + " is given twice in this key";
        return false;
    }
    key.values.push_back(RegistryValue{std::move(name), std::move(*data)});
    return true;
}

}  // namespace

std::optional<RegistryData> parseRegistryData(std::string_view text, std::string& error)
{
    constexpr std::string_view kDword = "dword:";
    if (text.substr(0, kDword.size()) == kDword)
        return parseDword(text.substr(kDword.size()), error);
    auto string = unquoteRegistryString(text, error);
    if (!string)
        return std::nullopt;
    if (!trimmed(text).empty()) {
        error = "unexpected text after the value's closing quote";
        return std::nullopt;
    }
    return *string;
}

std::optional<RegistryTree> parseRegistryText(std::string_view text, const std::string& fileName,
                                              RegistryError& error)
{
    RegistryTree tree;
    RegistryKey* current = nullptr;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const std::string_view line = trimmed(raw);
        std::string problem;
        if (!isUtf8(raw)) {
            problem = "the line is not UTF-8 text";
        } else if (line.empty() || line.front() == '#' || line.front() == ';') {
            continue;
        } else if (line.front() == '[') {
            if (line.back() != ']') {
                problem = "a key line must end with ]";
            } else if (auto path = parseRegistryPath(line.substr(1, line.size() - 2), problem)) {
                current = &makeKey(tree, *path);
                continue;
            }
        } else if (!current) {
            problem = "a value before the first [KEY] line";
        } else if (parseValueLine(line, *current, problem)) {
            continue;
        }
        error.message = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    }
    return tree;
}

}  // namespace wb::platform
