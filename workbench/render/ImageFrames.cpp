#include "workbench/render/ImageFrames.h"

#include <cmath>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

using geom::Vec2;
using wb::dxf::Document;
using wb::dxf::Record;

constexpr std::size_t MOST_VERTICES = 100000;

}  // namespace

std::optional<ImageFrame> imageFrameOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const Document& doc = source->document;
    const std::string_view type = doc.recordType(stub->sourceRecord);
    if (type != "IMAGE" && type != "WIPEOUT")
        return std::nullopt;
    const Record r = doc.record(stub->sourceRecord);
    const std::string_view subclass = type == "IMAGE" ? "AcDbRasterImage" : "AcDbWipeout";
    bool damaged = false;
    const auto real = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, subclass);
        const auto value = at ? doc.real(*at) : std::nullopt;
        damaged = damaged || !value || !std::isfinite(*value);
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    const Vec2 insertion{real(10), real(20)}, u{real(11), real(21)}, v{real(12), real(22)};
    const Vec2 pixels{real(13), real(23)};
    if (damaged || pixels.x <= 0.0 || pixels.y <= 0.0)
        return std::nullopt;
    // Boundary vertices count pixels from the image's top left corner, the corner's pixel centred
    // on it; the image's own corners are half a pixel further out.
    const Vec2 origin = insertion + u * 0.5 - v * 0.5;
    const auto place = [&](Vec2 p) { return origin + u * p.x + v * (pixels.y - p.y); };
    std::vector<Vec2> boundary;
    const auto xs = wb::dxf::findTags(doc, r, 14, subclass), ys = wb::dxf::findTags(doc, r, 24, subclass);
    for (std::size_t i = 0; i < xs.size() && i < ys.size() && i < MOST_VERTICES; ++i) {
        const auto x = doc.real(xs[i]), y = doc.real(ys[i]);
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            return std::nullopt;
        boundary.push_back({*x, *y});
    }
    const auto clipping = wb::dxf::findTag(doc, r, 280, subclass);
    const bool clipped = !clipping || doc.integer(*clipping).value_or(1) != 0;
    if (!clipped || boundary.size() < 2)
        boundary = {{-0.5, -0.5}, {pixels.x - 0.5, pixels.y - 0.5}};
    if (boundary.size() == 2)
        boundary = {boundary[0], {boundary[1].x, boundary[0].y}, boundary[1], {boundary[0].x, boundary[1].y}};
    if (boundary.size() > 2 && boundary.front() == boundary.back())
        boundary.pop_back();
    ImageFrame out;
    out.wipeout = type == "WIPEOUT";
    for (const Vec2& p : boundary)
        out.outline.push_back(place(p));
    return out;
}

}  // namespace wb::render
