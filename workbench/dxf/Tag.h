#pragma once
// The tag index: each group code and its value as offsets into the file's own bytes.
#include <cstdint>
#include <span>
#include <string_view>

#include "workbench/dxf/GroupCode.h"

namespace wb::dxf {

using TagIndex = std::uint32_t;

enum class Format : std::uint8_t {
    Ascii,
    BinaryR12,  // one-byte group codes (255 escapes a two-byte code)
    Binary,     // two-byte group codes, R13 and later
};

// Eight bytes, so that the index of a text drawing stays smaller than the drawing itself. A tag
// ends where the next one starts; the index closes with one extra entry that marks the end of
// 0/EOF (what follows it is kept as the drawing's trailing data).
struct Tag {
    std::uint32_t start;       // first byte of the group code
    std::uint16_t valueDelta;  // the value starts at start + valueDelta
    std::int16_t code;
};

// Reads codes and values of an index over its bytes without decoding anything.
class TagView {
public:
    TagView(std::string_view bytes, Format format, std::span<const Tag> tags)
        : bytes_(bytes), format_(format), tags_(tags) {}

    std::size_t size() const { return tags_.size() - 1; }
    int code(TagIndex i) const { return tags_[i].code; }
    std::size_t start(TagIndex i) const { return tags_[i].start; }
    std::size_t end(TagIndex i) const { return tags_[i + 1].start; }
    std::size_t valueStart(TagIndex i) const { return tags_[i].start + tags_[i].valueDelta; }
    std::size_t valueEnd(TagIndex i) const;
    // The value's bytes: text without its line end or NUL, the raw bytes of a binary number.
    std::string_view value(TagIndex i) const {
        return bytes_.substr(valueStart(i), valueEnd(i) - valueStart(i));
    }
    bool is(TagIndex i, int code, std::string_view value) const;

private:
    std::string_view bytes_;
    Format format_;
    std::span<const Tag> tags_;
};

}  // namespace wb::dxf
