#pragma once
// Changes to a drawing, kept as splices over its original bytes: a changed value rewrites only
// its own value line, inserted tags go between existing ones, removed tags leave nothing behind,
// and every byte not touched is copied as it was.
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
    void insertBefore(TagIndex i, const std::vector<NewTag>& tags);
    void replaceTags(TagIndex first, TagIndex end, const std::vector<NewTag>& tags);
    void removeTags(TagIndex first, TagIndex end) { replaceTags(first, end, {}); }

    // The drawing with every change applied; an error when two changes overlap.
    Result<std::string> render() const;

private:
    struct Splice {
        std::size_t from;
        std::size_t to;
        std::string bytes;
        std::size_t order;
    };
    void splice(std::size_t from, std::size_t to, std::string bytes);

    const Document& doc_;
    TagStyle style_;
    std::vector<Splice> splices_;
};

}  // namespace wb::dxf
