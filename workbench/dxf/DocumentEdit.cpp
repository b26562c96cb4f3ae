#include "workbench/dxf/DocumentEdit.h"

#include <algorithm>

#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/NumberFormat.h"

namespace wb::dxf {

std::size_t DocumentEdit::splice(std::size_t from, std::size_t to, std::string bytes) {
    splices_.push_back(Splice{from, to, std::move(bytes), splices_.size()});
    return splices_.size() - 1;
}

void DocumentEdit::setValue(TagIndex i, std::string value) {
    TagView t = doc_.tags();
    if (doc_.format() == Format::Ascii) {
        splice(t.valueStart(i), t.valueEnd(i), std::move(value));
        return;
    }
    std::string tag;
    appendTag(tag, style_, NewTag{t.code(i), std::move(value)});
    splice(t.start(i), t.end(i), std::move(tag));
}

void DocumentEdit::setReal(TagIndex i, double v) {
    if (doc_.format() == Format::Ascii)
        setValue(i, formatRealLike(v, doc_.value(i)));
    else
        setValue(i, formatReal(v));
}

void DocumentEdit::setInteger(TagIndex i, std::int64_t v) {
    if (doc_.format() == Format::Ascii)
        setValue(i, formatIntegerLike(v, doc_.value(i)));
    else
        setValue(i, std::to_string(v));
}

std::size_t DocumentEdit::insertBefore(TagIndex i, const std::vector<NewTag>& tags) {
    return replaceTags(i, i, tags);
}

std::size_t DocumentEdit::replaceTags(TagIndex first, TagIndex end, const std::vector<NewTag>& tags) {
    TagView t = doc_.tags();
    std::string bytes;
    for (const NewTag& tag : tags) appendTag(bytes, style_, tag);
    std::size_t from = t.start(first);
    std::size_t to = end > first ? t.end(end - 1) : from;
    return splice(from, to, std::move(bytes));
}

std::ptrdiff_t DocumentEdit::shiftBefore(std::size_t at, bool insertionsAt, std::size_t before) const {
    std::ptrdiff_t shift = 0;
    for (const Splice& s : splices_) {
        bool counts = s.from < at || (insertionsAt && s.from == at && s.to == at && s.order < before);
        if (counts)
            shift += static_cast<std::ptrdiff_t>(s.bytes.size()) - static_cast<std::ptrdiff_t>(s.to - s.from);
    }
    return shift;
}

std::optional<std::size_t> DocumentEdit::newOffsetOf(std::size_t originalOffset) const {
    for (const Splice& s : splices_)
        if (s.from <= originalOffset && originalOffset < s.to) return std::nullopt;
    return originalOffset + shiftBefore(originalOffset, true, splices_.size());
}

std::size_t DocumentEdit::newOffsetOfInsertion(std::size_t insertion) const {
    const Splice& s = splices_[insertion];
    return s.from + shiftBefore(s.from, true, insertion);
}

Result<std::vector<const DocumentEdit::Splice*>> DocumentEdit::ordered() const {
    std::vector<const Splice*> order;
    order.reserve(splices_.size());
    for (const Splice& s : splices_) order.push_back(&s);
    std::sort(order.begin(), order.end(), [](const Splice* a, const Splice* b) {
        if (a->from != b->from) return a->from < b->from;
        if (a->to != b->to) return a->to < b->to;
        return a->order < b->order;
    });
    std::size_t pos = 0;
    for (const Splice* s : order) {
        if (s->from < pos)
            return errorInFile(doc_.fileName(), "two changes overlap at byte " + std::to_string(s->from) +
                                                    "; nothing was written");
        pos = s->to;
    }
    return order;
}

Result<std::string> DocumentEdit::render() const {
    auto order = ordered();
    if (!order) return order.error();
    std::size_t extra = 0;
    for (const Splice* s : *order) extra += s->bytes.size();
    std::string_view original = doc_.bytes();
    std::string out;
    out.reserve(original.size() + extra);
    std::size_t pos = 0;
    for (const Splice* s : *order) {
        out.append(original.substr(pos, s->from - pos));
        out += s->bytes;
        pos = s->to;
    }
    out.append(original.substr(pos));
    return out;
}

}  // namespace wb::dxf
