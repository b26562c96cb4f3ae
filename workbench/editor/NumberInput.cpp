/*
 * Both parsers drop one leading "+", which from_chars does not accept, and then require it to
 * consume the whole text, so "12mm" and " 5" are refused.
 */
#include "workbench/editor/NumberInput.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace wb::editor {

std::optional<double> parseReal(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The wide type lets the limits of a 16-bit integer be tested before narrowing: 32767 passes
    // and 40000 is refused.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace wb::editor
