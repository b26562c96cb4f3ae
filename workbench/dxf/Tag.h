#pragma once
// The tag index: each group code and where its tag starts in the file's own bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "workbench/dxf/GroupCode.h"

namespace wb::dxf {

using TagIndex = std::uint32_t;

enum class Format : std::uint8_t {
    Ascii,
    BinaryR12,  // one-byte group codes (255 escapes a two-byte code)
    Binary,     // two-byte group codes, R13 and later
};

// About four bytes a tag, a third of a text drawing's own bytes: the group code, and where the tag
// starts as an offset from the first tag of its run of 64 (a run longer than 64 KiB, long texts
// or binary chunks, keeps its tags' full offsets aside). A tag ends where the next one starts;
// the index closes with one extra entry, code -1, that marks the end of 0/EOF (what follows it
// is kept as the drawing's trailing data).
class TagTable {
public:
    void reserve(std::size_t tags);
    void push(std::size_t start, int code);
    // Entries, the closing one included.
    std::size_t size() const { return codes_.size(); }
    int code(TagIndex i) const { return codes_[i]; }
    std::size_t start(TagIndex i) const {
        const Run& run = runs_[i >> kRunBits];
        return run.wide ? wide_[run.wide - 1 + (i & kRunMask)] : run.base + offsets_[i];
    }

private:
    static constexpr unsigned kRunBits = 6;
    static constexpr TagIndex kRunMask = (TagIndex(1) << kRunBits) - 1;
    struct Run {
        std::uint32_t base;  // where its first tag starts
        std::uint32_t wide;  // 0, or 1 + where its tags' full offsets begin in wide_
    };
    std::vector<std::int16_t> codes_;
    std::vector<std::uint16_t> offsets_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> wide_;
};

// Reads codes and values of an index over its bytes without decoding anything. A value starts
// after its group code: the code's line in a text file, the code's bytes (and a binary chunk's
// length) in a binary one.
class TagView {
public:
    TagView(std::string_view bytes, Format format, const TagTable& tags)
        : bytes_(bytes), format_(format), tags_(&tags) {}

    std::size_t size() const { return tags_->size() - 1; }
    int code(TagIndex i) const { return tags_->code(i); }
    std::size_t start(TagIndex i) const { return tags_->start(i); }
    std::size_t end(TagIndex i) const { return tags_->start(i + 1); }
    std::size_t valueStart(TagIndex i) const;
    std::size_t valueEnd(TagIndex i) const { return valueEnd(i, valueStart(i)); }
    // The value's bytes: text without its line end or NUL, the raw bytes of a binary number.
    std::string_view value(TagIndex i) const {
        const std::size_t from = valueStart(i);
        return bytes_.substr(from, valueEnd(i, from) - from);
    }
    bool is(TagIndex i, int code, std::string_view value) const;

private:
    std::size_t valueEnd(TagIndex i, std::size_t valueStart) const;

    std::string_view bytes_;
    Format format_;
    const TagTable* tags_;
};

}  // namespace wb::dxf
