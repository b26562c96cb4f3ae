#include "workbench/editor/commands/LayerColours.h"

#include <charconv>

#include "workbench/db/SymbolName.h"

namespace wb::editor {
namespace {

const char* const STANDARD[] = {"red", "yellow", "green", "cyan", "blue", "magenta", "white"};

}  // namespace

std::string colourName(int aci)
{
    return aci >= 1 && aci <= 7 ? STANDARD[aci - 1] : std::to_string(aci);
}

std::string colourDescription(int aci)
{
    return aci >= 1 && aci <= 7 ? std::to_string(aci) + " (" + STANDARD[aci - 1] + ")" : std::to_string(aci);
}

std::optional<int> colourFromAnswer(const std::string& text)
{
    for (int aci = 1; aci <= 7; ++aci)
        if (db::sameSymbolName(text, STANDARD[aci - 1]))
            return aci;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > 255)
        return std::nullopt;
    return number;
}

}  // namespace wb::editor
