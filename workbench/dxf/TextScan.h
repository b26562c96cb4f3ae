#pragma once
// Small checks on the text of a value: trimming and the shape of numbers as DXF writes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wb::dxf {

std::string_view trimmed(std::string_view text);
bool looksLikeInteger(std::string_view text);
bool looksLikeReal(std::string_view text);
bool looksLikeHex(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);
// True for a real written in DXF's form that is too large for a double ("1e309"); one too small
// is read as zero.
bool realOverflows(std::string_view text);
// A short, printable excerpt of untrusted bytes for an error message.
std::string excerpt(std::string_view bytes);

}  // namespace wb::dxf
