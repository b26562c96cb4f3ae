#include "workbench/render/DimensionText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace wb::render {

std::string formatMeasurement(double measurement, bool angular, const wb::db::HeaderVars& header)
{
    const double value = angular ? measurement * 180.0 / std::numbers::pi : measurement;
    const int decimals = std::clamp(header.intOr(angular ? "DIMADEC" : "DIMDEC", angular ? 0 : 2), 0, 8);
    const int zeros = header.intOr("DIMZIN", 8);
    // Halves round away from zero, as a draughtsman reads them (and not to the even digit).
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string text = buffer;
    const auto point = text.find('.');
    if (point != std::string::npos && (zeros & 8)) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if ((zeros & 4) && text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if ((zeros & 4) && text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    const std::string separator = header.stringOr("DIMDSEP", std::string(1, static_cast<char>(header.intOr("DIMDSEP", '.'))));
    if (const auto at = text.find('.'); at != std::string::npos && !separator.empty() && separator != ".")
        text.replace(at, 1, separator);
    return angular ? text + "%%d" : text;
}

std::string dimensionDisplayText(const std::string& overrideUtf8, double measurement, bool angular,
                                 const wb::db::HeaderVars& header)
{
    if (overrideUtf8 == " ")
        return {};
    const std::string measured = formatMeasurement(measurement, angular, header);
    if (overrideUtf8.empty())
        return measured;
    std::string text = overrideUtf8;
    for (auto at = text.find("<>"); at != std::string::npos; at = text.find("<>", at + measured.size()))
        text.replace(at, 2, measured);
    return text;
}

}  // namespace wb::render
