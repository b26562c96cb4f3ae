#include "workbench/dxf/Tag.h"

#include <cstring>

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

void TagTable::reserve(std::size_t tags) {
    codes_.reserve(tags);
    offsets_.reserve(tags);
    runs_.reserve((tags >> kRunBits) + 1);
}

void TagTable::push(std::size_t start, int code) {
    const std::size_t i = codes_.size();
    if ((i & kRunMask) == 0) runs_.push_back(Run{static_cast<std::uint32_t>(start), 0});
    Run& run = runs_.back();
    codes_.push_back(static_cast<std::int16_t>(code));
    const std::size_t offset = start - run.base;
    if (!run.wide && offset <= 0xFFFF) {
        offsets_.push_back(static_cast<std::uint16_t>(offset));
        return;
    }
    if (!run.wide) {
        // The run outgrows 16-bit offsets: its tags so far move to full offsets.
        run.wide = static_cast<std::uint32_t>(wide_.size() + 1);
        for (std::size_t j = i & ~std::size_t(kRunMask); j < i; ++j) wide_.push_back(run.base + offsets_[j]);
    }
    wide_.push_back(static_cast<std::uint32_t>(start));
    offsets_.push_back(0);
}

std::size_t TagView::valueStart(TagIndex i) const {
    const std::size_t s = start(i);
    std::size_t codeBytes = 0;
    switch (format_) {
        case Format::Ascii: {
            // The group-code line always ends in a line feed (the tokenizer saw to that).
            const void* nl = std::memchr(bytes_.data() + s, '\n', end(i) - s);
            return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes_.data()) + 1 : s;
        }
        case Format::BinaryR12: codeBytes = static_cast<unsigned char>(bytes_[s]) == 255 ? 3 : 1; break;
        case Format::Binary: codeBytes = 2; break;
    }
    // A binary chunk's value follows its length byte.
    return s + codeBytes + (valueTypeOf(code(i)) == ValueType::Binary ? 1 : 0);
}

std::size_t TagView::valueEnd(TagIndex i, std::size_t vs) const {
    std::size_t e = end(i);
    if (format_ == Format::Ascii) {
        if (e > vs && bytes_[e - 1] == '\n') --e;
        if (e > vs && bytes_[e - 1] == '\r') --e;
        return e;
    }
    if (valueTypeOf(code(i)) == ValueType::String && e > vs) return e - 1;  // the NUL
    return e;
}

bool TagView::is(TagIndex i, int wanted, std::string_view text) const {
    return code(i) == wanted && trimmed(value(i)) == text;
}

}  // namespace wb::dxf
