#include "workbench/render/Viewports.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/SymbolTables.h"

namespace wb::render {

namespace {

using wb::dxf::Document;
using wb::dxf::Record;
using wb::dxf::TagIndex;

constexpr double DEGREE = std::numbers::pi / 180.0;
constexpr std::int64_t NON_RECTANGULAR_CLIPPING = 0x10000;
constexpr const char* SUBCLASS = "AcDbViewport";

std::uint64_t handleValue(std::string_view text) { return std::strtoull(std::string(text).c_str(), nullptr, 16); }

// The name of the layer whose table entry has this handle; empty when none has.
// A view along the Z axis (or none given) looks down on the plane.
bool isTopView(const geom::Vec3& direction)
{
    return std::hypot(direction.x, direction.y) <= 1e-9 * std::max(1.0, std::abs(direction.z));
}

std::string layerNamed(const wb::dxf::DrawingSource& source, std::string_view handle)
{
    const Document& doc = source.document;
    const auto table = wb::dxf::findTable(doc, "LAYER");
    if (!table)
        return {};
    for (std::size_t k = table->table + 1; k < table->endtab; ++k) {
        const Record r = doc.record(k);
        const auto own = wb::dxf::findTag(doc, r, 5);
        if (own && handleValue(doc.value(*own)) == handleValue(handle))
            if (const auto name = wb::dxf::findTag(doc, r, 2))
                return source.codec.decode(doc.value(*name));
    }
    return {};
}

// The view of a viewport whose record does not hold it, from its extended data: 1001 ACAD,
// 1000 MVIEW, then in braces the version, the target and the direction (1010), the twist, the
// view's height and centre and more (1040, 1070), and the frozen layers' names (1003) in braces
// of their own. False when there is no such data.
bool readMView(const Document& doc, const Record& r, const wb::dxf::DrawingSource& source, Viewport& out)
{
    TagIndex i = wb::dxf::ownData(doc, r).end;
    bool inAcad = false;
    for (; i < r.end; ++i) {
        if (doc.code(i) == 1001)
            inAcad = doc.value(i) == "ACAD";
        else if (inAcad && doc.code(i) == 1000 && doc.value(i) == "MVIEW")
            break;
    }
    if (i >= r.end)
        return false;
    std::vector<geom::Vec3> points;
    std::vector<double> reals;
    int depth = 0;
    for (++i; i < r.end && doc.code(i) != 1001; ++i) {
        const int code = doc.code(i);
        const auto real = [&] {
            const auto value = doc.real(i);
            return value && std::isfinite(*value) ? *value : 0.0;
        };
        if (code == 1002) {
            depth += doc.value(i) == "{" ? 1 : -1;
            if (depth <= 0)
                break;
        } else if (code == 1010) {
            points.push_back({real(), 0.0, 0.0});
        } else if ((code == 1020 || code == 1030) && !points.empty()) {
            (code == 1020 ? points.back().y : points.back().z) = real();
        } else if (code == 1040 && depth == 1) {
            reals.push_back(real());
        } else if (code == 1003 && depth == 2) {
            out.frozenLayers.push_back(source.codec.decode(doc.value(i)));
        }
    }
    if (points.size() < 2 || reals.size() < 4)
        return false;
    out.viewTarget = {points[0].x, points[0].y};
    out.topView = isTopView(points[1]);
    out.twist = reals[0] * DEGREE;
    out.viewHeight = reals[1];
    out.viewCentre = {reals[2], reals[3]};
    return true;
}

}  // namespace

geom::Affine2 Viewport::modelToSheet() const
{
    const double scale = height / viewHeight;
    return geom::Affine2::translation(viewTarget * -1.0)
        .then(geom::Affine2::rotation(twist))
        .then(geom::Affine2::translation(viewCentre * -1.0))
        .then(geom::Affine2::scaling(scale, scale))
        .then(geom::Affine2::translation(centre));
}

std::optional<Viewport> viewportOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "VIEWPORT")
        return std::nullopt;
    const Record r = doc.record(stub->sourceRecord);
    const auto real = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, SUBCLASS);
        const auto value = at ? doc.real(*at) : std::nullopt;
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    const auto integer = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, SUBCLASS);
        return at ? doc.integer(*at).value_or(0) : 0;
    };
    Viewport out;
    out.centre = {real(10), real(20)};
    out.width = real(40);
    out.height = real(41);
    out.id = static_cast<int>(integer(69));
    out.on = integer(68) != 0;
    const bool viewInRecord = wb::dxf::findTag(doc, r, 45, SUBCLASS).has_value();
    if (viewInRecord || !readMView(doc, r, *source, out)) {
        out.viewTarget = {real(17), real(27)};
        out.viewCentre = {real(12), real(22)};
        out.viewHeight = real(45);
        out.twist = real(51) * DEGREE;
        out.topView = isTopView({real(16), real(26), real(36)});
    }
    if ((integer(90) & NON_RECTANGULAR_CLIPPING) != 0)
        if (const auto at = wb::dxf::findTag(doc, r, 340, SUBCLASS)) {
            const AcDbObjectId clip = db.byHandle(handleValue(doc.value(*at)));
            if (!clip.isNull() && !db.isErased(clip))
                out.clip = clip;
        }
    for (const auto at : wb::dxf::findTags(doc, r, 331, SUBCLASS))
        if (std::string name = layerNamed(*source, doc.value(at)); !name.empty())
            out.frozenLayers.push_back(std::move(name));
    return out;
}

}  // namespace wb::render
