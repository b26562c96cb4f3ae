#include "workbench/dxf/RecordQuery.h"

#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

Record ownData(const Document& doc, const Record& r) {
    for (TagIndex i = r.begin + 1; i < r.end; ++i)
        if (doc.code(i) == 1001) return Record{r.begin, i};
    return r;
}

namespace {

bool hasSubclasses(const Document& doc, const Record& r) {
    for (TagIndex i = r.begin + 1; i < r.end; ++i)
        if (doc.code(i) == 100) return true;
    return false;
}

template <typename Visit>
void forEachOwnTag(const Document& doc, const Record& r, std::string_view subclass, Visit visit) {
    Record own = ownData(doc, r);
    bool inSubclass = subclass.empty() || !hasSubclasses(doc, own);
    int groupDepth = 0;
    for (TagIndex i = own.begin + 1; i < own.end; ++i) {
        int code = doc.code(i);
        if (code == 102) {
            std::string_view v = trimmed(doc.value(i));
            if (v.starts_with("{")) ++groupDepth;
            else if (v == "}" && groupDepth > 0) --groupDepth;
            continue;
        }
        if (groupDepth > 0) continue;
        if (code == 100 && !subclass.empty()) {
            inSubclass = trimmed(doc.value(i)) == subclass;
            continue;
        }
        if (inSubclass && !visit(i)) return;
    }
}

}  // namespace

std::optional<TagIndex> findTag(const Document& doc, const Record& r, int code, std::string_view subclass) {
    std::optional<TagIndex> found;
    forEachOwnTag(doc, r, subclass, [&](TagIndex i) {
        if (doc.code(i) != code) return true;
        found = i;
        return false;
    });
    return found;
}

std::vector<TagIndex> findTags(const Document& doc, const Record& r, int code, std::string_view subclass) {
    std::vector<TagIndex> found;
    forEachOwnTag(doc, r, subclass, [&](TagIndex i) {
        if (doc.code(i) == code) found.push_back(i);
        return true;
    });
    return found;
}

TagIndex endOfSubclass(const Document& doc, const Record& r, std::string_view subclass) {
    Record own = ownData(doc, r);
    std::optional<TagIndex> end;
    bool inSubclass = false;
    for (TagIndex i = own.begin + 1; i < own.end; ++i) {
        if (doc.code(i) == 100) {
            if (inSubclass) end = i;
            inSubclass = trimmed(doc.value(i)) == subclass;
        }
    }
    if (inSubclass) end = own.end;
    return end.value_or(own.end);
}

std::string_view handleOf(const Document& doc, const Record& r) {
    for (TagIndex i = r.begin + 1; i < r.end; ++i)
        if (doc.code(i) == 5 || doc.code(i) == 105) return trimmed(doc.value(i));
    return {};
}

std::optional<std::size_t> findBlock(const Document& doc, std::string_view name) {
    const Section* blocks = doc.section("BLOCKS");
    if (!blocks) return std::nullopt;
    auto [first, end] = doc.recordsIn(*blocks);
    for (std::size_t k = first; k < end; ++k) {
        if (doc.recordType(k) != "BLOCK") continue;
        auto nameTag = findTag(doc, doc.record(k), 2);
        if (nameTag && trimmed(doc.value(*nameTag)) == name) return k;
    }
    return std::nullopt;
}

std::pair<std::size_t, std::size_t> blockEntities(const Document& doc, std::size_t blockRecord) {
    std::size_t end = blockRecord + 1;
    while (end < doc.recordCount() && doc.recordType(end) != "ENDBLK") ++end;
    return {blockRecord + 1, end};
}

std::optional<std::size_t> findEntity(const Document& doc, std::string_view type, std::size_t from) {
    const Section* entities = doc.section("ENTITIES");
    if (!entities) return std::nullopt;
    auto [first, end] = doc.recordsIn(*entities);
    for (std::size_t k = std::max(first, from); k < end; ++k)
        if (doc.recordType(k) == type) return k;
    return std::nullopt;
}

}  // namespace wb::dxf
