#pragma once
// A small binary drawing with one CIRCLE (radius 2.5, colour 7), with one- or two-byte group codes.
#include <string>
#include <string_view>

#include "workbench/dxf/BinaryTokenizer.h"

inline void appendBinaryTag(std::string& out, bool twoByteCodes, int code, std::string_view value) {
    out += static_cast<char>(code & 0xFF);
    if (twoByteCodes) out += static_cast<char>(code >> 8);
    out += value;
}

inline std::string binaryDrawing(bool twoByteCodes) {
    std::string b(wb::dxf::kBinarySentinel);
    auto str = [&](int code, std::string_view v) { appendBinaryTag(b, twoByteCodes, code, std::string(v) + '\0'); };
    str(0, "SECTION");
    str(2, "HEADER");
    str(9, "$ACADVER");
    str(1, twoByteCodes ? "AC1015" : "AC1009");
    str(0, "ENDSEC");
    str(0, "SECTION");
    str(2, "ENTITIES");
    str(0, "CIRCLE");
    double radius = 2.5;
    appendBinaryTag(b, twoByteCodes, 40, std::string(reinterpret_cast<const char*>(&radius), 8));
    appendBinaryTag(b, twoByteCodes, 62, std::string("\x07\x00", 2));
    str(0, "ENDSEC");
    str(0, "EOF");
    return b;
}
