#include "workbench/editor/DrawingView.h"

#include <algorithm>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Picking.h"
#include "workbench/editor/SystemVariables.h"

namespace wb::editor {

namespace {

// What is left free on each side of a box shown whole, as a part of the view: lines on the
// extents' edge stay clear of the window's border and descenders are not cut.
constexpr double MARGIN = 0.025;

}  // namespace

double heightFitting(const View& view, const Box& box)
{
    return std::max(box.max.y - box.min.y, (box.max.x - box.min.x) * view.aspect());
}

ViewState viewOfBox(const View& view, const Box& box)
{
    const double height = heightFitting(view, box) / (1.0 - 2.0 * MARGIN);
    return {{(box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0},
            height > 0.0 ? height : view.current().height};
}

ViewState initialView(Host& host, const View& shape)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const db::HeaderVars& header = db.header();
    const double size = header.realOr("VIEWSIZE", 0.0);
    if (size > 0.0 && header.find("VIEWCTR")) {
        const AcGePoint3d center = header.pointOr("VIEWCTR", AcGePoint3d::kOrigin);
        return {{center.x, center.y}, size};
    }
    const AcDbObjectId space = host.variables().integer("TILEMODE") == 0 ? db.paperSpace() : db.modelSpace();
    if (const auto box = extentsOf(db, space))
        return viewOfBox(shape, *box);
    return ViewState{};
}

}  // namespace wb::editor
