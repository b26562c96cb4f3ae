#include "workbench/render/Viewports.h"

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

constexpr double DEGREE = std::numbers::pi / 180.0;
constexpr std::int64_t NON_RECTANGULAR_CLIPPING = 0x10000;
constexpr const char* SUBCLASS = "AcDbViewport";

std::uint64_t handleValue(std::string_view text) { return std::strtoull(std::string(text).c_str(), nullptr, 16); }

// The name of the layer whose table entry has this handle; empty when none has.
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

}  // namespace

geom::Affine2 Viewport::modelToSheet() const
{
    const double scale = height / viewHeight;
    return geom::Affine2::translation(viewCentre * -1.0)
        .then(geom::Affine2::scaling(scale, scale))
        .then(geom::Affine2::rotation(twist))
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
    out.viewCentre = {real(12), real(22)};
    out.viewHeight = real(45);
    out.twist = real(51) * DEGREE;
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
