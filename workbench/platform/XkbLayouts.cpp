#include "workbench/platform/XkbLayouts.h"

#include <algorithm>
#include <charconv>

namespace wb::platform {
namespace {

// Symbols files that hold options, not layouts.
constexpr std::string_view kNotLayouts[] = {
    "pc",    "inet",   "group", "ctrl",  "compose",   "altwin",   "capslock",  "level3", "level5",
    "keypad", "kpdl",  "nbsp",  "shift", "srvr_ctrl", "eurosign", "rupeesign", "terminate", "typo",
};

struct KnownLayout {
    std::string_view xkb;
    LayoutId id;
};

constexpr KnownLayout kKnownLayouts[] = {
    {"us", 0x00000409}, {"us(dvorak)", 0x00010409}, {"gb", 0x00000809},        {"de", 0x00000407},
    {"fr", 0x0000040C}, {"it", 0x00000410},         {"es", 0x0000040A},        {"pl", 0x00000415},
    {"cz", 0x00000405}, {"bg", 0x00000402},         {"by", 0x00000423},        {"ua", 0x00000422},
    {"kz", 0x0000043F}, {"ru", 0x00000419},         {"ru(typewriter)", 0x00010419},
    {"ru(phonetic)", 0x00020419},
};

}  // namespace

std::vector<std::string> layoutsFromXkbSymbols(std::string_view symbols)
{
    std::vector<std::string> groups;
    while (!symbols.empty()) {
        const std::size_t cut = symbols.find_first_of("+|");
        std::string_view part = symbols.substr(0, cut);
        symbols.remove_prefix(cut == std::string_view::npos ? symbols.size() : cut + 1);

        std::size_t group = 1;
        if (const std::size_t colon = part.find(':'); colon != std::string_view::npos) {
            const auto digits = part.substr(colon + 1);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), group);
            if (ec != std::errc{} || end != digits.data() + digits.size() || group < 1 || group > 4)
                continue;
            part = part.substr(0, colon);
        }
        const std::string_view base = part.substr(0, part.find('('));
        if (base.empty() || std::find(std::begin(kNotLayouts), std::end(kNotLayouts), base) != std::end(kNotLayouts))
            continue;
        if (groups.size() < group)
            groups.resize(group);
        if (groups[group - 1].empty())
            groups[group - 1] = std::string(part);
    }
    return groups;
}

LayoutId layoutIdForXkbLayout(std::string_view layout)
{
    for (const std::string_view name : {layout, layout.substr(0, layout.find('('))}) {
        const auto known = std::find_if(std::begin(kKnownLayouts), std::end(kKnownLayouts),
                                        [&](const KnownLayout& k) { return k.xkb == name; });
        if (known != std::end(kKnownLayouts))
            return known->id;
    }
    return 0x00000409;
}

}  // namespace wb::platform
