#include "workbench/dxf/NumberFormat.h"

#include <charconv>
#include <cstdio>

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

namespace {

std::string padLike(std::string text, std::string_view original) {
    std::size_t lead = 0;
    while (lead < original.size() && original[lead] == ' ') ++lead;
    std::size_t width = lead > 0 ? trimmed(original).size() + lead : 0;
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    std::size_t trail = 0;
    while (trail < original.size() - lead && original[original.size() - 1 - trail] == ' ') ++trail;
    text.append(trail, ' ');
    return text;
}

}  // namespace

std::string formatReal(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, ec == std::errc() ? end : buf);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

std::string formatRealLike(double v, std::string_view original) {
    std::string_view core = trimmed(original);
    std::size_t dot = core.find('.');
    bool exponent = core.find_first_of("eE") != std::string_view::npos;
    std::string text;
    if (!core.empty() && !exponent) {
        int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(core.size() - dot - 1);
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        if (parseReal(buf) == v) text = buf;
    }
    if (text.empty()) text = formatReal(v);
    return padLike(text, original);
}

std::string formatIntegerLike(std::int64_t v, std::string_view original) {
    return padLike(std::to_string(v), original);
}

}  // namespace wb::dxf
