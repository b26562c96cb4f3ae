#pragma once
// Sections and records over a tag index, and the checks that a drawing is complete: every section
// closed, every block, table, polyline and attribute run ended.
#include <string_view>
#include <vector>

#include "workbench/dxf/DocumentBytes.h"
#include "workbench/dxf/Result.h"
#include "workbench/dxf/Tag.h"

namespace wb::dxf {

struct Section {
    TagIndex begin;  // the 0/SECTION tag; begin + 1 is 2/name
    TagIndex end;    // the 0/ENDSEC tag
};

struct Structure {
    std::vector<TagIndex> records;     // every group-0 tag, in file order
    std::vector<Section> sections;
    std::vector<TagIndex> headerVars;  // every 9/$NAME tag of the HEADER section
};

// `behind`, when given, lets go of the bytes the pass has left behind.
Result<Structure> indexStructure(const TagView& tags, Format format, std::string_view fileName,
                                 ReleaseBehind* behind = nullptr);

}  // namespace wb::dxf
