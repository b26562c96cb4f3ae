#include "workbench/platform/RegistryDirective.h"

#include "workbench/platform/RegistryNames.h"
#include "workbench/platform/RegistryText.h"

namespace wb::platform {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Takes the next word, or "quoted words" (no escapes: backslashes in key paths stay as they are),
// off the front of `text`.
std::optional<std::string> takeToken(std::string_view& text, std::string& error)
{
    text = skipBlanks(text);
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        if (close == std::string_view::npos) {
            error = "no closing double quote";
            return std::nullopt;
        }
        std::string token(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
        return token;
    }
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    std::string token(text.substr(0, end));
    text.remove_prefix(end);
    return token;
}

constexpr char kUsage[] = "expected KEY NAME VALUE";

}  // namespace

std::optional<DirectiveError> applyRegistryDirective(Registry& registry, std::string_view arguments)
{
    std::string problem;
    std::string_view rest = arguments;
    const auto key = takeToken(rest, problem);
    if (!key)
        return DirectiveError{std::string(skipBlanks(arguments)), problem};
    const std::string_view afterKey = skipBlanks(rest);
    auto name = takeToken(rest, problem);
    if (!name)
        return DirectiveError{std::string(afterKey), problem};
    const std::string_view valueText = skipBlanks(rest);
    if (key->empty() || afterKey.empty() || valueText.empty())
        return DirectiveError{"", kUsage};
    if (!parseRegistryPath(*key, problem))
        return DirectiveError{*key, problem};
    if (*name == "@" && afterKey.front() == '@')
        name->clear();

    RegistryData data = std::string(valueText);
    if (valueText.starts_with("dword:")) {
        auto number = parseRegistryData(valueText, problem);
        if (!number)
            return DirectiveError{std::string(valueText), problem};
        data = std::move(*number);
    } else if (valueText.front() == '"') {
        rest = valueText;
        auto quoted = takeToken(rest, problem);
        if (quoted && !skipBlanks(rest).empty())
            problem = "unexpected text after the closing double quote";
        if (!quoted || !skipBlanks(rest).empty())
            return DirectiveError{std::string(valueText), problem};
        data = std::move(*quoted);
    }
    const auto* text = std::get_if<std::string>(&data);
    const auto failure =
        text ? registry.setString(*key, *name, *text) : registry.setDword(*key, *name, std::get<std::uint32_t>(data));
    if (failure)
        return DirectiveError{"", failure->message};
    return std::nullopt;
}

}  // namespace wb::platform
