#pragma once
// What kind of value a group code carries; decides how a value is validated (ASCII) or how many
// bytes it takes (binary).
#include <cstdint>

namespace wb::dxf {

enum class ValueType : std::uint8_t {
    String,   // text, names, handles
    Real,     // 8-byte double in binary
    Int16,
    Int32,
    Int64,
    Bool,     // 1 byte in binary
    Binary,   // hex text in ASCII, length-prefixed bytes in binary
};

constexpr int kMaxGroupCode = 1071;

ValueType valueTypeOf(int code);

}  // namespace wb::dxf
