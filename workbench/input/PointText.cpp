/*
 * Writes the x and y of a point as plain decimal text with a comma between them; z is left out.
 */
#include "workbench/input/PointText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wb::input {
namespace {

constexpr int MAX_DECIMALS = 12;

std::string coordinate(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Zeros are stripped only after a decimal point; without this test "100" written with no
    // decimals would shrink to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative value rounds to "-0.000", which the stripping above leaves as "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string pointText(const AcGePoint3d& ucs, double resolution)
{
    int decimals = MAX_DECIMALS;
    // A resolution of 0.5 gives ceil(-log10(0.005)) = ceil(2.30) = 3 decimals. Coarse resolutions
    // would come out negative and are clamped to 0; a zero, negative or non-finite one keeps the
    // maximum.
    if (resolution > 0.0 && std::isfinite(resolution))
        decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(resolution / 100.0))), 0, MAX_DECIMALS);
    return coordinate(ucs.x, decimals) + "," + coordinate(ucs.y, decimals);
}

}  // namespace wb::input
