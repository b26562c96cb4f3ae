#include "workbench/dxf/Document.h"

#include <algorithm>
#include <cstring>

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

Document::Document(std::string fileName, DocumentBytes bytes, Format format, TagTable tags,
                   Structure structure, FileStamp stamp)
    : fileName_(std::move(fileName)),
      bytes_(std::move(bytes)),
      format_(format),
      tags_(std::move(tags)),
      structure_(std::move(structure)),
      stamp_(stamp) {}

namespace {
template <typename T>
T readLittleEndian(std::string_view raw) {
    T v{};
    std::memcpy(&v, raw.data(), sizeof(T));
    return v;
}
}  // namespace

std::optional<double> Document::real(TagIndex i) const {
    std::string_view raw = value(i);
    if (format_ == Format::Ascii) return parseReal(raw);
    if (raw.size() != sizeof(double)) return std::nullopt;
    return readLittleEndian<double>(raw);
}

std::optional<std::int64_t> Document::integer(TagIndex i) const {
    std::string_view raw = value(i);
    if (format_ == Format::Ascii) return parseInteger(raw);
    switch (raw.size()) {
        case 1: return static_cast<unsigned char>(raw[0]);
        case 2: return readLittleEndian<std::int16_t>(raw);
        case 4: return readLittleEndian<std::int32_t>(raw);
        case 8: return readLittleEndian<std::int64_t>(raw);
        default: return parseInteger(raw);
    }
}

std::string Document::location(TagIndex i) const {
    if (format_ == Format::Ascii) return "line " + std::to_string(2 * std::size_t(i) + 1);
    return "byte " + std::to_string(tags_.start(i));
}

Record Document::record(std::size_t k) const {
    const auto& r = structure_.records;
    TagIndex end = k + 1 < r.size() ? r[k + 1] : static_cast<TagIndex>(tagCount());
    return Record{r[k], end};
}

std::size_t Document::recordOf(TagIndex i) const {
    const auto& r = structure_.records;
    auto it = std::upper_bound(r.begin(), r.end(), i);
    return it == r.begin() ? 0 : static_cast<std::size_t>(it - r.begin() - 1);
}

std::optional<TagIndex> Document::tagAt(std::size_t offset) const {
    TagIndex lo = 0, hi = static_cast<TagIndex>(tagCount());
    while (lo < hi) {
        TagIndex mid = lo + (hi - lo) / 2;
        (tags_.start(mid) < offset ? lo = mid + 1 : hi = mid);
    }
    if (lo == tagCount() || tags_.start(lo) != offset) return std::nullopt;
    return lo;
}

std::string_view Document::sectionName(const Section& s) const { return trimmed(value(s.begin + 1)); }

const Section* Document::section(std::string_view name) const {
    for (const Section& s : structure_.sections)
        if (sectionName(s) == name) return &s;
    return nullptr;
}

std::pair<std::size_t, std::size_t> Document::recordsIn(const Section& s) const {
    return {recordOf(s.begin) + 1, recordOf(s.end)};
}

std::string_view Document::recordType(std::size_t k) const {
    return trimmed(value(structure_.records[k]));
}

std::optional<std::pair<TagIndex, TagIndex>> Document::headerValues(std::string_view variable) const {
    const auto& vars = structure_.headerVars;
    for (std::size_t k = 0; k < vars.size(); ++k) {
        if (trimmed(value(vars[k])) != variable) continue;
        TagIndex first = vars[k] + 1;
        TagIndex end = first;
        while (end < tagCount() && code(end) != 9 && code(end) != 0) ++end;
        return std::make_pair(first, end);
    }
    return std::nullopt;
}

std::optional<TagIndex> Document::headerValue(std::string_view variable) const {
    auto values = headerValues(variable);
    if (!values || values->first == values->second) return std::nullopt;
    return values->first;
}

std::string_view Document::version() const {
    auto v = headerValue("$ACADVER");
    return v ? trimmed(value(*v)) : std::string_view("AC1009");
}

std::string_view Document::codepage() const {
    auto v = headerValue("$DWGCODEPAGE");
    return v ? trimmed(value(*v)) : std::string_view();
}

std::string_view Document::trailing() const {
    return bytes().substr(tags_.start(static_cast<TagIndex>(tagCount())));
}

}  // namespace wb::dxf
