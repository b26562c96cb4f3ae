#include "workbench/render/ArrayInserts.h"

#include <algorithm>
#include <cmath>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

using wb::dxf::Document;
using wb::dxf::Record;

// R12 records have no subclass markers and are searched whole.
constexpr const char* SUBCLASS = "AcDbMInsertBlock";

}  // namespace

std::vector<geom::Vec2> arrayOffsets(const wb::db::DatabaseImpl& db, const AcDbBlockReference& reference)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(reference);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return {{0.0, 0.0}};
    const Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "INSERT")
        return {{0.0, 0.0}};
    const Record r = doc.record(stub->sourceRecord);
    const auto count = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, SUBCLASS);
        return std::clamp<std::int64_t>(at ? doc.integer(*at).value_or(1) : 1, 1, MAX_ARRAY_COPIES);
    };
    const auto spacing = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, SUBCLASS);
        const auto value = at ? doc.real(*at) : std::nullopt;
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    const double columnSpacing = spacing(44), rowSpacing = spacing(45);
    const std::int64_t columns = columnSpacing != 0.0 ? count(70) : 1;
    const std::int64_t rows = std::min<std::int64_t>(rowSpacing != 0.0 ? count(71) : 1, MAX_ARRAY_COPIES / columns);
    const double c = std::cos(reference.rotation()), s = std::sin(reference.rotation());
    std::vector<geom::Vec2> out;
    out.reserve(static_cast<std::size_t>(columns * rows));
    for (std::int64_t row = 0; row < rows; ++row)
        for (std::int64_t column = 0; column < columns; ++column) {
            const double x = static_cast<double>(column) * columnSpacing, y = static_cast<double>(row) * rowSpacing;
            out.push_back({c * x - s * y, s * x + c * y});
        }
    return out;
}

}  // namespace wb::render
