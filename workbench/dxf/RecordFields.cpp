#include "workbench/dxf/RecordFields.h"

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

RecordFields::RecordFields(const Document& doc, Record record) { index(doc, record); }

void RecordFields::index(const Document& doc, Record record) {
    record_ = record;
    entries_.clear();
    parts_.clear();
    markers_ = false;
    subclass_ = {};
    parts_.push_back({{}, 0, 0, true});
    int groupDepth = 0;
    for (TagIndex i = record.begin + 1; i < record.end; ++i) {
        const int code = doc.code(i);
        if (code == 1001) break;  // extended data is not the record's own
        if (code == 102) {
            std::string_view v = trimmed(doc.value(i));
            if (v.starts_with("{")) ++groupDepth;
            else if (v == "}" && groupDepth > 0) --groupDepth;
            continue;
        }
        if (groupDepth > 0) continue;
        if (code == 100) {
            markers_ = true;
            parts_.back().end = static_cast<std::uint32_t>(entries_.size());
            parts_.push_back({trimmed(doc.value(i)), static_cast<std::uint32_t>(entries_.size()), 0, true});
            continue;
        }
        entries_.push_back({code, i});
    }
    parts_.back().end = static_cast<std::uint32_t>(entries_.size());
}

// Records without markers (R12) are one whole; an empty name selects every part. An array
// reference (MINSERT) holds the block reference's fields in a subclass of its own.
void RecordFields::enter(std::string_view subclass) {
    subclass_ = subclass;
    const bool insert = subclass_ == "AcDbBlockReference";
    for (Part& part : parts_)
        part.selected = !markers_ || subclass_.empty() || part.name == subclass_ ||
                        (insert && part.name == "AcDbMInsertBlock");
}

std::optional<TagIndex> RecordFields::find(int code) const {
    for (const Part& part : parts_) {
        if (!part.selected) continue;
        for (std::uint32_t k = part.begin; k < part.end; ++k)
            if (entries_[k].code == code) return entries_[k].tag;
    }
    return std::nullopt;
}

std::vector<RecordFields::Entry> RecordFields::entries() const {
    std::vector<Entry> out;
    for (const Part& part : parts_)
        if (part.selected) out.insert(out.end(), entries_.begin() + part.begin, entries_.begin() + part.end);
    return out;
}

}  // namespace wb::dxf
