#include "workbench/dxf/RepeatedGroups.h"

#include <algorithm>

namespace wb::dxf {

std::vector<PointGroup> pointGroups(const std::vector<RecordFields::Entry>& entries, int code) {
    std::vector<PointGroup> groups;
    for (const auto& [c, tag] : entries) {
        if (c == code) {
            groups.push_back({tag, std::nullopt, std::nullopt, tag});
        } else if (!groups.empty() && c == code + 10 && !groups.back().y) {
            groups.back().y = tag;
            groups.back().last = tag;
        } else if (!groups.empty() && c == code + 20 && groups.back().y && !groups.back().z) {
            groups.back().z = tag;
            groups.back().last = tag;
        }
    }
    return groups;
}

std::vector<TagIndex> realTags(const std::vector<RecordFields::Entry>& entries, int code) {
    std::vector<TagIndex> tags;
    for (const auto& [c, tag] : entries)
        if (c == code) tags.push_back(tag);
    return tags;
}

std::vector<VertexGroup> vertexGroups(const std::vector<RecordFields::Entry>& entries) {
    std::vector<VertexGroup> groups;
    for (const auto& [c, tag] : entries) {
        if (c == 10) {
            groups.push_back({tag, {}, {}, {}, {}, tag});
            continue;
        }
        if (groups.empty()) continue;
        VertexGroup& v = groups.back();
        std::optional<TagIndex>* slot = c == 20 ? &v.y : c == 40 ? &v.startWidth : c == 41 ? &v.endWidth : c == 42 ? &v.bulge : nullptr;
        if (slot && !*slot) {
            *slot = tag;
            v.last = tag;
        } else if (c == 91) {
            v.last = tag;
        }
    }
    return groups;
}

bool runHoldsOnly(const std::vector<RecordFields::Entry>& entries, TagIndex first, TagIndex last,
                  std::initializer_list<int> codes) {
    TagIndex expected = first;
    for (const auto& [c, tag] : entries) {
        if (tag < first || tag > last) continue;
        if (tag != expected || std::find(codes.begin(), codes.end(), c) == codes.end()) return false;
        ++expected;
    }
    return expected == last + 1;
}

}  // namespace wb::dxf
