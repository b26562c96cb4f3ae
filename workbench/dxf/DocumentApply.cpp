#include "workbench/dxf/DocumentApply.h"

#include <algorithm>
#include <limits>

#include "workbench/dxf/AsciiTokenizer.h"
#include "workbench/dxf/BinaryTokenizer.h"
#include "workbench/dxf/Diagnostic.h"

namespace wb::dxf {

namespace {

// A stretch of the original bytes, widened to whole tags, and the changes inside it.
struct Region {
    std::size_t begin, end;          // original byte offsets
    TagIndex firstTag, endTag;       // original tags it replaces
    std::vector<const DocumentEdit::Splice*> splices;
};

// The tags of `bytes`, which must be whole tags, by tokenizing them with an end marker: appended
// to `tags` as starting at `at`.
Status tokenizeStretch(std::string_view bytes, Format format, std::string_view name, std::size_t at, TagTable& tags) {
    std::string text;
    std::size_t prefix = 0;
    if (format == Format::Ascii) {
        text.reserve(bytes.size() + 8);
        text.append(bytes);
        text += "0\nEOF\n";
    } else {
        prefix = kBinarySentinel.size();
        text.append(kBinarySentinel);
        text.append(bytes);
        if (format == Format::Binary) text += std::string("\0\0EOF\0", 6);
        else text += std::string("\0EOF\0", 5);
    }
    auto fresh = format == Format::Ascii ? tokenizeAscii(text, name) : tokenizeBinary(text, name, format);
    if (!fresh) return fresh.error();
    // The marker must be the tag that ends it all, or a change made an end of its own.
    const std::size_t count = fresh->size();
    if (count < 2 || fresh->start(static_cast<TagIndex>(count - 2)) != prefix + bytes.size())
        return errorInFile(name, "a change does not consist of whole tags");
    for (TagIndex i = 0; i + 2 < count; ++i) tags.push(fresh->start(i) - prefix + at, fresh->code(i));
    return success();
}

}  // namespace

Result<Document> applyEdit(const DocumentEdit& edit, std::string fileName) {
    const Document& doc = edit.document();
    auto order = edit.ordered();
    if (!order) return order.error();
    TagView old = doc.tags();
    const std::size_t n = doc.tagCount();

    // Regions: each change widened to the tags it touches; touching regions merge.
    std::vector<Region> regions;
    for (const DocumentEdit::Splice* s : *order) {
        std::optional<TagIndex> at = doc.tagAt(s->from);
        TagIndex first = at.value_or(0);
        if (!at) {
            // A value change: the tag that holds it.
            TagIndex lo = 0, hi = static_cast<TagIndex>(n);
            while (hi - lo > 1) {
                TagIndex mid = (lo + hi) / 2;
                (old.start(mid) <= s->from ? lo : hi) = mid;
            }
            first = lo;
        }
        TagIndex end = first;
        while (end < n && old.start(end) < s->to) ++end;
        std::size_t begin = old.start(first);
        std::size_t stop = end > first ? old.end(end - 1) : begin;
        if (!regions.empty() && begin < regions.back().end) {
            Region& r = regions.back();
            r.end = std::max(r.end, stop);
            r.endTag = std::max(r.endTag, end);
            r.splices.push_back(s);
            continue;
        }
        regions.push_back(Region{begin, stop, first, end, {s}});
    }

    // The result goes into a private copy of its own, a few megabytes at a time, letting go of
    // the pages of the original behind it: neither drawing is ever wholly in memory.
    std::string_view original = doc.bytes();
    DocumentBytesWriter bytes;
    bool kept = true;
    ReleaseBehind copied(doc.storage());
    auto append = [&](std::string_view stretch) {
        constexpr std::size_t kStretch = std::size_t(4) << 20;
        for (std::size_t at = 0; kept && at < stretch.size(); at += kStretch)
            kept = bytes.append(stretch.substr(at, std::min(kStretch, stretch.size() - at)));
    };
    TagTable tags;
    std::size_t extra = 0;
    for (const auto* s : *order) extra += s->bytes.size();
    tags.reserve(n + 1 + extra / 8);
    TagIndex nextOld = 0;
    std::size_t copiedTo = 0;
    const TagTable& oldIndex = doc.tagIndex();
    auto copyOld = [&](TagIndex until, std::size_t untilByte) {
        // Unsigned arithmetic wraps, so one addition moves a tag forward or back.
        const std::size_t shift = bytes.size() - copiedTo;
        constexpr std::size_t kStretch = std::size_t(4) << 20;
        for (std::size_t at = copiedTo; kept && at < untilByte; at += kStretch) {
            const std::size_t end = std::min(untilByte, at + kStretch);
            kept = bytes.append(original.substr(at, end - at));
            copied.reached(end);
        }
        for (TagIndex i = nextOld; i < until; ++i) tags.push(oldIndex.start(i) + shift, oldIndex.code(i));
        nextOld = until;
        copiedTo = untilByte;
    };
    for (const Region& r : regions) {
        copyOld(r.firstTag, r.begin);
        std::string stretch;
        std::size_t pos = r.begin;
        for (const auto* s : r.splices) {
            stretch.append(original.substr(pos, s->from - pos));
            stretch += s->bytes;
            pos = s->to;
        }
        stretch.append(original.substr(pos, r.end - pos));
        if (auto fresh = tokenizeStretch(stretch, doc.format(), fileName, bytes.size(), tags); !fresh)
            return fresh.error();
        append(stretch);
        nextOld = r.endTag;
        copiedTo = r.end;
    }
    copyOld(static_cast<TagIndex>(n), original.size());
    doc.releaseResident();
    auto result = kept ? bytes.finish() : std::nullopt;
    if (!result) return errorInFile(fileName, "there is neither disk nor memory to hold the changed drawing");
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return errorInFile(fileName, "the drawing would be larger than 4 GiB");
    // The end of 0/EOF: the trailing data after it is the same, so it ends as far from the end.
    tags.push(bytes.size() - doc.trailing().size(), -1);

    TagView view(result->view(), doc.format(), tags);
    ReleaseBehind indexed(*result);
    auto structure = indexStructure(view, doc.format(), fileName, &indexed);
    if (!structure) return structure.error();
    result->release(0, result->view().size());
    return Document(std::move(fileName), std::move(*result), doc.format(), std::move(tags),
                    std::move(structure).value(), FileStamp{});
}

}  // namespace wb::dxf
