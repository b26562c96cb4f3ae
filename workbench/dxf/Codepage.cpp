#include "workbench/dxf/Codepage.h"

#include <algorithm>
#include <cctype>

namespace wb::dxf {

namespace {

struct Alias {
    std::string_view dxf;
    std::string_view iconv;
};

// Names as AutoCAD writes $DWGCODEPAGE, lower-cased.
constexpr Alias kAliases[] = {
    {"ansi_874", "CP874"},     {"ansi_932", "CP932"},     {"ansi_936", "CP936"},
    {"ansi_949", "CP949"},     {"ansi_950", "CP950"},     {"ansi_1250", "CP1250"},
    {"ansi_1251", "CP1251"},   {"ansi_1252", "CP1252"},   {"ansi_1253", "CP1253"},
    {"ansi_1254", "CP1254"},   {"ansi_1255", "CP1255"},   {"ansi_1256", "CP1256"},
    {"ansi_1257", "CP1257"},   {"ansi_1258", "CP1258"},   {"ansi_1361", "JOHAB"},
    {"dos437", "CP437"},       {"dos850", "CP850"},       {"dos852", "CP852"},
    {"dos855", "CP855"},       {"dos857", "CP857"},       {"dos860", "CP860"},
    {"dos861", "CP861"},       {"dos863", "CP863"},       {"dos864", "CP864"},
    {"dos865", "CP865"},       {"dos866", "CP866"},       {"dos869", "CP869"},
    {"dos932", "CP932"},       {"mac-roman", "MACINTOSH"}, {"big5", "BIG5"},
    {"ksc5601", "CP949"},      {"johab", "JOHAB"},        {"gb2312", "GB2312"},
    {"iso8859-1", "ISO-8859-1"}, {"iso8859-2", "ISO-8859-2"}, {"iso8859-3", "ISO-8859-3"},
    {"iso8859-4", "ISO-8859-4"}, {"iso8859-5", "ISO-8859-5"}, {"iso8859-6", "ISO-8859-6"},
    {"iso8859-7", "ISO-8859-7"}, {"iso8859-8", "ISO-8859-8"}, {"iso8859-9", "ISO-8859-9"},
    {"utf8", "UTF-8"},         {"utf-8", "UTF-8"},
};

}  // namespace

std::string charsetOfCodepage(std::string_view dwgCodepage) {
    std::string lower(dwgCodepage);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Alias& a : kAliases)
        if (a.dxf == lower) return std::string(a.iconv);
    return "CP1252";
}

std::string charsetOfDrawing(std::string_view acadVersion, std::string_view dwgCodepage) {
    if (acadVersion >= std::string_view("AC1021")) return std::string(kUtf8);
    return charsetOfCodepage(dwgCodepage);
}

std::string_view charsetOfMbcsEscape(char n) {
    switch (n) {
        case '1': return "CP932";
        case '2': return "CP950";
        case '3': return "CP949";
        case '4': return "JOHAB";
        case '5': return "CP936";
        default: return {};
    }
}

}  // namespace wb::dxf
