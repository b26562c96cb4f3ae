#include "workbench/dxf/BinaryTokenizer.h"

#include <cstring>
#include <limits>

#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

bool isBinaryDxf(std::string_view bytes) { return bytes.starts_with(kBinarySentinel); }

Format binaryFormatOf(std::string_view bytes) {
    // 0/SECTION: R12 writes 00 'S', later versions 00 00 'S'.
    std::size_t p = kBinarySentinel.size();
    return (bytes.size() > p + 1 && bytes[p + 1] == '\0') ? Format::Binary : Format::BinaryR12;
}

namespace {

std::size_t fixedWidth(ValueType type) {
    switch (type) {
        case ValueType::Real: return 8;
        case ValueType::Int16: return 2;
        case ValueType::Int32: return 4;
        case ValueType::Int64: return 8;
        case ValueType::Bool: return 1;
        case ValueType::String:
        case ValueType::Binary: return 0;
    }
    return 0;
}

unsigned readU16(std::string_view b, std::size_t p) {
    return static_cast<unsigned char>(b[p]) | (static_cast<unsigned char>(b[p + 1]) << 8);
}

}  // namespace

Result<TagTable> tokenizeBinary(std::string_view b, std::string_view name, ReleaseBehind* behind) {
    return tokenizeBinary(b, name, binaryFormatOf(b), behind);
}

Result<TagTable> tokenizeBinary(std::string_view b, std::string_view name, Format format,
                                        ReleaseBehind* behind) {
    if (b.size() > std::numeric_limits<std::uint32_t>::max())
        return errorInFile(name, "the file is larger than 4 GiB, which this reader does not handle");
    const bool twoByteCodes = format == Format::Binary;
    TagTable tags;
    tags.reserve(b.size() / 12 + 2);
    std::size_t p = kBinarySentinel.size();
    const std::string_view cutShort = "the binary file is cut short: ";
    for (;;) {
        std::size_t start = p;
        if (behind) behind->reached(start);
        if (p >= b.size())
            return errorAtByte(name, p, std::string(cutShort) + "expected a group code (0/EOF missing)");
        unsigned code = 0;
        if (twoByteCodes) {
            if (b.size() - p < 2) return errorAtByte(name, p, std::string(cutShort) + "expected a two-byte group code");
            code = readU16(b, p);
            p += 2;
        } else {
            code = static_cast<unsigned char>(b[p]);
            ++p;
            if (code == 255) {
                if (b.size() - p < 2) return errorAtByte(name, p, std::string(cutShort) + "expected an extended group code");
                code = readU16(b, p);
                p += 2;
            }
        }
        if (code > static_cast<unsigned>(kMaxGroupCode))
            return errorAtByte(name, start, "group code " + std::to_string(code) + " is outside 0.." +
                                                std::to_string(kMaxGroupCode));
        ValueType type = valueTypeOf(static_cast<int>(code));
        std::size_t valueStart = p;
        if (type == ValueType::String) {
            const void* nul = std::memchr(b.data() + p, '\0', b.size() - p);
            if (!nul)
                return errorAtByte(name, p, std::string(cutShort) + "the text of group code " +
                                                std::to_string(code) + " has no terminating NUL");
            p = static_cast<const char*>(nul) - b.data() + 1;
        } else if (type == ValueType::Binary) {
            if (p >= b.size())
                return errorAtByte(name, p, std::string(cutShort) + "expected the length of binary group code " +
                                                std::to_string(code));
            std::size_t length = static_cast<unsigned char>(b[p]);
            valueStart = ++p;
            if (b.size() - p < length)
                return errorAtByte(name, p, std::string(cutShort) + "binary group code " + std::to_string(code) +
                                                " announces " + std::to_string(length) + " bytes");
            p += length;
        } else {
            std::size_t width = fixedWidth(type);
            if (b.size() - p < width)
                return errorAtByte(name, p, std::string(cutShort) + "group code " + std::to_string(code) +
                                                " needs " + std::to_string(width) + " bytes");
            p += width;
        }
        tags.push(start, static_cast<int>(code));
        if (code == 0 && b.substr(valueStart, p - valueStart) == std::string_view("EOF\0", 4)) {
            tags.push(p, -1);
            return tags;
        }
    }
}

}  // namespace wb::dxf
