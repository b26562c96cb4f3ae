#pragma once
// Changes to a drawing, kept as splices over its original bytes: a changed value rewrites only
// its own value line, inserted tags go between existing ones, removed tags leave nothing behind,
// and every byte not touched is copied as it was.
#include <optional>
#include <string>
#include <vector>

#include "workbench/dxf/Document.h"
#include "workbench/dxf/Result.h"
#include "workbench/dxf/TagWriter.h"

namespace wb::dxf {

class DocumentEdit {
public:
    explicit DocumentEdit(const Document& doc) : doc_(doc), style_(styleOf(doc)) {}

    const Document& document() const { return doc_; }
    const TagStyle& style() const { return style_; }
    bool empty() const { return splices_.empty(); }

    // A new value for tag i, as DXF text; the group code and line end stay as they are.
    void setValue(TagIndex i, std::string value);
    // Numbers in the style of the value they replace.
    void setReal(TagIndex i, double v);
    void setInteger(TagIndex i, std::int64_t v);
    // Tags put before tag i (i == tagCount() is not allowed: nothing goes after 0/EOF).
    // Returns the number of the insertion, to find the new tags in the result.
    std::size_t insertBefore(TagIndex i, const std::vector<NewTag>& tags);
    std::size_t replaceTags(TagIndex first, TagIndex end, const std::vector<NewTag>& tags);
    void removeTags(TagIndex first, TagIndex end) { replaceTags(first, end, {}); }

    // The drawing with every change applied; an error when two changes overlap.
    Result<std::string> render() const;

    // Where bytes end up in the result: an original byte offset that no change covers (the
    // start of a record that stays), and the start of an insertion's tags.
    std::optional<std::size_t> newOffsetOf(std::size_t originalOffset) const;
    std::size_t newOffsetOfInsertion(std::size_t insertion) const;

    // One change over the original bytes: [from, to) becomes `bytes`.
    struct Splice {
        std::size_t from;
        std::size_t to;
        std::string bytes;
        std::size_t order;
    };
    // The changes in the order they apply; an error when two overlap.
    Result<std::vector<const Splice*>> ordered() const;

private:
    std::size_t splice(std::size_t from, std::size_t to, std::string bytes);
    // Growth of the result before original offset `at`, counting splices that start before it
    // and, when `insertionsAt` is set, insertions made at it with a number below `before`.
    std::ptrdiff_t shiftBefore(std::size_t at, bool insertionsAt, std::size_t before) const;

    const Document& doc_;
    TagStyle style_;
    std::vector<Splice> splices_;
};

}  // namespace wb::dxf
