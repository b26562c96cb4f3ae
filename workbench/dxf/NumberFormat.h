#pragma once
// Numbers written the way the drawing already writes them: a changed value keeps the padding and
// the number of decimals of the value it replaces when that holds the new value exactly.
#include <cstdint>
#include <string>
#include <string_view>

namespace wb::dxf {

// Shortest text that reads back as v, always with a decimal point ("0.0", "2.5", "1e+20").
std::string formatReal(double v);
std::string formatRealLike(double v, std::string_view original);
std::string formatIntegerLike(std::int64_t v, std::string_view original);

}  // namespace wb::dxf
