#include "workbench/editor/PointInput.h"

#include <cmath>
#include <vector>

#include "workbench/editor/NumberInput.h"

namespace wb::editor {
namespace {

constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

std::optional<AcGePoint3d> parsePoint(std::string_view text, const AcGePoint3d& lastPoint)
{
    AcGePoint3d base = AcGePoint3d::kOrigin;
    if (!text.empty() && text.front() == '@') {
        base = lastPoint;
        text.remove_prefix(1);
        if (text.empty())
            return lastPoint;
    }
    if (const auto polar = split(text, '<'); polar.size() == 2) {
        const auto distance = parseReal(polar[0]);
        const auto angle = parseReal(polar[1]);
        if (!distance || !angle)
            return std::nullopt;
        return AcGePoint3d(base.x + *distance * std::cos(*angle * DEGREES_TO_RADIANS),
                           base.y + *distance * std::sin(*angle * DEGREES_TO_RADIANS), base.z);
    }
    const auto parts = split(text, ',');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    double xyz[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = parseReal(parts[i]);
        if (!value)
            return std::nullopt;
        xyz[i] = *value;
    }
    // A point given by x and y alone lies at the elevation of the one it is relative to.
    return AcGePoint3d(base.x + xyz[0], base.y + xyz[1], (parts.size() == 3 ? xyz[2] : 0.0) + base.z);
}

}  // namespace wb::editor
