#pragma once
// The header variables the database models, with the group code each is written with.
#include <string_view>

namespace wb::dxf {

struct HeaderVariable {
    std::string_view name;  // without '$', as the database names it
    int code;               // 10 for points (10/20/30)
};

inline constexpr HeaderVariable kModelledHeader[] = {
    {"ACADVER", 1}, {"DWGCODEPAGE", 3}, {"HANDSEED", 5}, {"TILEMODE", 70}, {"TEXTSTYLE", 7}, {"TEXTSIZE", 40},
    {"LUNITS", 70}, {"LUPREC", 70},     {"DIMZIN", 70},  {"UCSORG", 10},   {"INSBASE", 10}, {"CLAYER", 8},
};

}  // namespace wb::dxf
