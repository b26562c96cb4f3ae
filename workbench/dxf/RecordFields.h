#pragma once
// The tags of one record's own data indexed once by subclass, so that reading or comparing an
// object's fields looks each one up in a short list instead of walking the record again.
#include <optional>
#include <string_view>
#include <vector>

#include "workbench/dxf/Document.h"

namespace wb::dxf {

class RecordFields {
public:
    struct Entry {
        int code;
        TagIndex tag;
    };

    RecordFields(const Document& doc, Record record);
    // Empty, for a reader that indexes record after record in the same lists.
    RecordFields() = default;
    void index(const Document& doc, Record record);

    const Record& record() const { return record_; }
    // The subclass (100 marker) later lookups are in; records without markers (R12) are one whole.
    void enter(std::string_view subclass);
    std::string_view subclass() const { return subclass_; }
    // The first tag with `code` in the current subclass.
    std::optional<TagIndex> find(int code) const;
    // The tags of the current subclass in file order (a subclass named twice, as TEXT's AcDbText
    // is, gives both runs).
    std::vector<Entry> entries() const;

private:
    struct Part {
        std::string_view name;
        std::uint32_t begin, end;  // into entries_
        bool selected;             // in the current subclass
    };

    Record record_;
    std::vector<Entry> entries_;  // own data outside {...} groups, without the 100 markers
    std::vector<Part> parts_;
    bool markers_ = false;
    std::string_view subclass_;
};

}  // namespace wb::dxf
