#include "workbench/render/Layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

using wb::dxf::Document;
using wb::dxf::Record;
using wb::dxf::TagIndex;

constexpr double MM_PER_INCH = 25.4;

std::optional<double> realIn(const Document& doc, const Record& r, int code, std::string_view subclass)
{
    const auto at = wb::dxf::findTag(doc, r, code, subclass);
    if (!at)
        return std::nullopt;
    const auto value = doc.real(*at);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The sheet of the plot settings: the paper (group 44 × 45, millimetres) turned as it is
// plotted, with the printable area's corner at the origin of paper space.
std::optional<geom::Box> sheetOf(const Document& doc, const Record& r, bool inches)
{
    const auto width = realIn(doc, r, 44, "AcDbPlotSettings"), height = realIn(doc, r, 45, "AcDbPlotSettings");
    if (!width || !height || *width <= 0.0 || *height <= 0.0)
        return std::nullopt;
    double left = realIn(doc, r, 40, "AcDbPlotSettings").value_or(0.0);
    double bottom = realIn(doc, r, 41, "AcDbPlotSettings").value_or(0.0);
    double w = *width, h = *height;
    const auto rotation = wb::dxf::findTag(doc, r, 73, "AcDbPlotSettings");
    if (rotation && (doc.integer(*rotation).value_or(0) % 2) == 1) {
        std::swap(w, h);
        std::swap(left, bottom);
    }
    const double scale = inches ? 1.0 / MM_PER_INCH : 1.0;
    return geom::Box{{-left * scale, -bottom * scale}, {(w - left) * scale, (h - bottom) * scale}};
}

// The layout's limits (groups 10/20 and 11/21), for layouts whose plot settings give no paper.
std::optional<geom::Box> limitsOf(const Document& doc, const Record& r)
{
    const auto x1 = realIn(doc, r, 10, "AcDbLayout"), y1 = realIn(doc, r, 20, "AcDbLayout");
    const auto x2 = realIn(doc, r, 11, "AcDbLayout"), y2 = realIn(doc, r, 21, "AcDbLayout");
    if (!x1 || !y1 || !x2 || !y2 || !(*x2 > *x1) || !(*y2 > *y1))
        return std::nullopt;
    return geom::Box{{*x1, *y1}, {*x2, *y2}};
}

// The sheet of a paper space without a LAYOUT object: its limits ($PLIMMIN, $PLIMMAX), when
// they enclose an area.
std::optional<geom::Box> paperLimits(const Document& doc)
{
    const auto corner = [&](const char* name) -> std::optional<geom::Vec2> {
        const auto values = doc.headerValues(name);
        if (!values)
            return std::nullopt;
        std::optional<double> x, y;
        for (TagIndex i = values->first; i < values->second; ++i) {
            if (doc.code(i) == 10)
                x = doc.real(i);
            else if (doc.code(i) == 20)
                y = doc.real(i);
        }
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            return std::nullopt;
        return geom::Vec2{*x, *y};
    };
    const auto low = corner("$PLIMMIN"), high = corner("$PLIMMAX");
    if (!low || !high || !(high->x > low->x) || !(high->y > low->y))
        return std::nullopt;
    return geom::Box{*low, *high};
}

}  // namespace

std::vector<Layout> paperLayouts(const wb::db::DatabaseImpl& db)
{
    std::vector<Layout> out;
    if (const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db); source && source->document.section("OBJECTS")) {
        const Document& doc = source->document;
        const auto [first, end] = doc.recordsIn(*doc.section("OBJECTS"));
        for (std::size_t k = first; k < end; ++k) {
            if (doc.recordType(k) != "LAYOUT")
                continue;
            const Record r = doc.record(k);
            const auto block = wb::dxf::findTag(doc, r, 330, "AcDbLayout");
            const auto name = wb::dxf::findTag(doc, r, 1, "AcDbLayout");
            if (!block || !name)
                continue;
            const AcDbObjectId id = db.byHandle(std::strtoull(std::string(doc.value(*block)).c_str(), nullptr, 16));
            if (id.isNull() || id == db.modelSpace() || db.isErased(id))
                continue;
            const auto order = wb::dxf::findTag(doc, r, 71, "AcDbLayout");
            const auto units = wb::dxf::findTag(doc, r, 72, "AcDbPlotSettings");
            const bool inches = units && doc.integer(*units).value_or(1) == 0;
            Layout layout{source->codec.decode(doc.value(*name)), order ? static_cast<int>(doc.integer(*order).value_or(0)) : 0,
                          id, sheetOf(doc, r, inches), inches ? MM_PER_INCH : 1.0};
            if (!layout.sheet)
                layout.sheet = limitsOf(doc, r);
            out.push_back(std::move(layout));
        }
    }
    if (out.empty() && !db.paperSpace().isNull()) {
        const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
        out.push_back({"Layout1", 1, db.paperSpace(), source ? paperLimits(source->document) : std::nullopt, 1.0});
    }
    std::stable_sort(out.begin(), out.end(), [](const Layout& a, const Layout& b) { return a.tabOrder < b.tabOrder; });
    return out;
}

}  // namespace wb::render
