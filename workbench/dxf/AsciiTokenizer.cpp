#include "workbench/dxf/AsciiTokenizer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

const char* typeDescription(ValueType type) {
    switch (type) {
        case ValueType::Real: return "a real number";
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64:
        case ValueType::Bool: return "an integer";
        case ValueType::Binary: return "hexadecimal digits";
        case ValueType::String: return "text";
    }
    return "a value";
}

bool integerWithin(std::string_view value, std::int64_t low, std::int64_t high) {
    if (!looksLikeInteger(value)) return false;
    std::int64_t v = parseInteger(value).value_or(high + 1);
    return v >= low && v <= high;
}

bool fitsType(ValueType type, std::string_view value) {
    switch (type) {
        case ValueType::Real: return looksLikeReal(value) && !realOverflows(value);
        case ValueType::Int16:
        case ValueType::Bool: return integerWithin(value, -32768, 65535);
        case ValueType::Int32:
            return integerWithin(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::uint32_t>::max());
        case ValueType::Int64: return looksLikeInteger(value) && parseInteger(value).has_value();
        case ValueType::Binary: return looksLikeHex(value);
        case ValueType::String: return true;
    }
    return false;
}

// Every tag is two lines, so this sizes the index exactly, without growing it (and the peak
// memory of a load) by doubling. Eight bytes at a time: a byte of x is zero exactly where the
// drawing has '\n', and ((x & 0x7F..) + 0x7F..) | x sets the high bit of every other byte.
std::size_t countLineEnds(std::string_view b, ReleaseBehind* behind) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0Aull;
    constexpr std::size_t kStretch = std::size_t(1) << 20;
    std::size_t count = 0, i = 0;
    while (i + 8 <= b.size()) {
        if (behind) behind->reached(i);
        const std::size_t stretchEnd = std::min(b.size(), i + kStretch);
        for (; i + 8 <= stretchEnd; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, b.data() + i, 8);
            std::uint64_t x = word ^ kNewlines;
            std::uint64_t nonZero = ((((x & kLow7) + kLow7) | x) & ~kLow7) >> 7;
            count += 8 - static_cast<std::size_t>((nonZero * 0x0101010101010101ull) >> 56);
        }
    }
    for (; i < b.size(); ++i) count += b[i] == '\n';
    if (behind) behind->passEnded();
    return count;
}

class Tokenizer {
public:
    Tokenizer(std::string_view bytes, std::string_view fileName, ReleaseBehind* behind)
        : b_(bytes), name_(fileName), behind_(behind) {}

    Result<TagTable> run() {
        if (b_.size() > std::numeric_limits<std::uint32_t>::max())
            return errorInFile(name_, "the file is larger than 4 GiB, which this reader does not handle");
        TagTable tags;
        tags.reserve(countLineEnds(b_, behind_) / 2 + 2);
        std::size_t pos = 0;
        std::size_t line = 1;
        for (;;) {
            if (pos >= b_.size())
                return errorAtLine(name_, line, "the file ends here without 0/EOF: expected a group code (truncated file?)");
            std::size_t start = pos;
            if (behind_) behind_->reached(start);
            std::size_t p = (pos == 0 && b_.starts_with(kUtf8Bom)) ? kUtf8Bom.size() : pos;
            int code = 0;
            if (auto err = readCode(p, line, code)) return *err;
            std::size_t valueStart = p;
            if (valueStart - start > std::numeric_limits<std::uint16_t>::max())
                return errorAtLine(name_, line, "the group-code line is absurdly long");
            const void* nl = std::memchr(b_.data() + valueStart, '\n', b_.size() - valueStart);
            std::size_t lineEnd = nl ? static_cast<const char*>(nl) - b_.data() : b_.size();
            std::string_view value = b_.substr(valueStart, lineEnd - valueStart);
            if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
            bool isEof = code == 0 && trimmed(value) == "EOF";
            if (!nl && !isEof)
                return errorAtLine(name_, line + 1, "the file ends inside the value of group code " +
                                                        std::to_string(code) + " (truncated file?)");
            ValueType type = valueTypeOf(code);
            if (!fitsType(type, value))
                return errorAtLine(name_, line + 1,
                                   "group code " + std::to_string(code) + " expects " +
                                       typeDescription(type) + ", found '" + excerpt(value) + "'");
            tags.push(start, code);
            std::size_t next = nl ? lineEnd + 1 : b_.size();
            if (isEof) {
                tags.push(next, -1);
                return tags;
            }
            pos = next;
            line += 2;
        }
    }

private:
    // Reads the group-code line at p; on success p is the first byte of the value line.
    std::optional<Error> readCode(std::size_t& p, std::size_t line, int& code) {
        std::size_t lineStart = p;
        while (p < b_.size() && (b_[p] == ' ' || b_[p] == '\t')) ++p;
        bool negative = p < b_.size() && b_[p] == '-';
        if (negative) ++p;
        std::size_t digits = 0;
        long value = 0;
        while (p < b_.size() && b_[p] >= '0' && b_[p] <= '9') {
            if (++digits <= 6) value = value * 10 + (b_[p] - '0');
            ++p;
        }
        while (p < b_.size() && (b_[p] == ' ' || b_[p] == '\t' || b_[p] == '\r')) ++p;
        if (digits == 0 || p >= b_.size() || b_[p] != '\n') {
            if (p >= b_.size() && digits > 0)
                return errorAtLine(name_, line, "the file ends after a group code: expected its value (truncated file?)");
            const void* nl = std::memchr(b_.data() + lineStart, '\n', b_.size() - lineStart);
            std::size_t e = nl ? static_cast<const char*>(nl) - b_.data() : b_.size();
            return errorAtLine(name_, line, "expected a group code (an integer), found '" +
                                                excerpt(trimmed(b_.substr(lineStart, e - lineStart))) + "'");
        }
        if (negative || digits > 6 || value > kMaxGroupCode) {
            std::size_t numberStart = lineStart;
            while (b_[numberStart] == ' ' || b_[numberStart] == '\t') ++numberStart;
            return errorAtLine(name_, line, "group code " + excerpt(trimmed(b_.substr(numberStart, p - numberStart))) +
                                                " is outside 0.." + std::to_string(kMaxGroupCode));
        }
        code = static_cast<int>(value);
        ++p;
        return std::nullopt;
    }

    std::string_view b_;
    std::string_view name_;
    ReleaseBehind* behind_;
};

}  // namespace

Result<TagTable> tokenizeAscii(std::string_view bytes, std::string_view fileName, ReleaseBehind* behind) {
    return Tokenizer(bytes, fileName, behind).run();
}

}  // namespace wb::dxf
