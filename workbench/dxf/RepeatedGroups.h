#pragma once
// Runs of repeated groups inside a subclass: points (a 10 with its 20 and 30, say), reals, and
// the vertices of a lightweight polyline, each with the tags that hold it.
#include <optional>
#include <vector>

#include "workbench/dxf/RecordFields.h"

namespace wb::dxf {

struct PointGroup {
    TagIndex x;
    std::optional<TagIndex> y, z;
    TagIndex last;  // the group's last tag
};

struct VertexGroup {
    TagIndex x;
    std::optional<TagIndex> y, startWidth, endWidth, bulge;
    TagIndex last;
};

std::vector<PointGroup> pointGroups(const std::vector<RecordFields::Entry>& entries, int code);
std::vector<TagIndex> realTags(const std::vector<RecordFields::Entry>& entries, int code);
std::vector<VertexGroup> vertexGroups(const std::vector<RecordFields::Entry>& entries);
// Whether the tags [first, last] of the subclass hold only the given codes, so that the run can
// be replaced whole.
bool runHoldsOnly(const std::vector<RecordFields::Entry>& entries, TagIndex first, TagIndex last,
                  std::initializer_list<int> codes);

}  // namespace wb::dxf
