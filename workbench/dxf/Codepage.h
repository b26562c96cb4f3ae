#pragma once
// Which character set a drawing's text is in: $DWGCODEPAGE before 2007 (AC1021), UTF-8 from then
// on whatever the header says.
#include <string>
#include <string_view>

namespace wb::dxf {

inline constexpr std::string_view kUtf8 = "UTF-8";

// The iconv name for a $DWGCODEPAGE value ("ANSI_1251" -> "CP1251"); unknown or missing names
// read as Windows-1252, the DXF default.
std::string charsetOfCodepage(std::string_view dwgCodepage);
std::string charsetOfDrawing(std::string_view acadVersion, std::string_view dwgCodepage);
// The character set of the \M+N escape's N (1..5), empty for others.
std::string_view charsetOfMbcsEscape(char n);

}  // namespace wb::dxf
