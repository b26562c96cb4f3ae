#include "workbench/dxf/TagWriter.h"

#include <cstdio>
#include <cstring>

#include "workbench/dxf/Document.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

TagStyle styleOf(const Document& doc) {
    TagStyle style;
    style.format = doc.format();
    if (doc.format() != Format::Ascii || doc.tagCount() == 0) return style;
    TagView t = doc.tags();
    std::string_view bytes = doc.bytes();
    std::size_t vs = t.valueStart(0);
    style.lineEnd = (vs >= 2 && bytes[vs - 2] == '\r') ? "\r\n" : "\n";
    std::string_view codeLine = bytes.substr(t.start(0), vs - t.start(0));
    style.padCodes = codeLine.starts_with(' ');
    return style;
}

namespace {

template <typename T>
void appendLittleEndian(std::string& out, T v) {
    char buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    out.append(buf, sizeof(T));
}

void appendBinaryValue(std::string& out, const NewTag& tag) {
    switch (valueTypeOf(tag.code)) {
        case ValueType::String:
            out += tag.value;
            out += '\0';
            return;
        case ValueType::Real: appendLittleEndian(out, parseReal(tag.value).value_or(0.0)); return;
        case ValueType::Int16:
            appendLittleEndian(out, static_cast<std::int16_t>(parseInteger(tag.value).value_or(0)));
            return;
        case ValueType::Int32:
            appendLittleEndian(out, static_cast<std::int32_t>(parseInteger(tag.value).value_or(0)));
            return;
        case ValueType::Int64: appendLittleEndian(out, parseInteger(tag.value).value_or(0)); return;
        case ValueType::Bool: out += static_cast<char>(parseInteger(tag.value).value_or(0) != 0); return;
        case ValueType::Binary: {
            std::string data;
            auto nibble = [](char c) {
                return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            };
            for (std::size_t i = 0; i + 1 < tag.value.size(); i += 2)
                data += static_cast<char>(nibble(tag.value[i]) * 16 + nibble(tag.value[i + 1]));
            if (data.size() > 255) data.resize(255);
            out += static_cast<char>(data.size());
            out += data;
            return;
        }
    }
}

}  // namespace

void appendValue(std::string& out, const TagStyle& style, const NewTag& tag) {
    if (style.format == Format::Ascii) {
        out += tag.value;
        out += style.lineEnd;
    } else {
        appendBinaryValue(out, tag);
    }
}

void appendTag(std::string& out, const TagStyle& style, const NewTag& tag) {
    switch (style.format) {
        case Format::Ascii: {
            char buf[16];
            std::snprintf(buf, sizeof buf, style.padCodes ? "%3d" : "%d", tag.code);
            out += buf;
            out += style.lineEnd;
            break;
        }
        case Format::BinaryR12:
            if (tag.code < 255) {
                out += static_cast<char>(tag.code);
            } else {
                out += static_cast<char>(255);
                appendLittleEndian(out, static_cast<std::uint16_t>(tag.code));
            }
            break;
        case Format::Binary: appendLittleEndian(out, static_cast<std::uint16_t>(tag.code)); break;
    }
    appendValue(out, style, tag);
}

}  // namespace wb::dxf
