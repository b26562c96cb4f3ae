// The drawing's layouts as its LAYOUT objects describe them: the name on the tab, the order of
// the tabs, the block that holds the layout's entities and the sheet its plot settings give
// (paper size less nothing, placed by its margins, in paper-space units). A drawing without
// LAYOUT objects (R12) has its one paper space as "Layout1".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/dbid.h"
#include "workbench/geom/Box.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct Layout {
    std::string name;  // UTF-8
    int tabOrder = 0;
    AcDbObjectId block;
    std::optional<geom::Box> sheet;  // none when the plot settings give no paper
    double millimetresPerUnit = 1.0;  // of paper space: 25.4 where the plot settings are in inches
};

// The paper-space layouts in tab order (model space is not among them).
std::vector<Layout> paperLayouts(const wb::db::DatabaseImpl& db);

}  // namespace wb::render
