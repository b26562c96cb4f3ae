#include "workbench/render/TableBlocks.h"

#include <cmath>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::render {

namespace {

constexpr const char* SUBCLASS = "AcDbBlockReference";

}  // namespace

std::optional<TableBlock> tableBlockOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity)
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(db);
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return std::nullopt;
    const wb::dxf::Document& doc = source->document;
    if (doc.recordType(stub->sourceRecord) != "ACAD_TABLE")
        return std::nullopt;
    const wb::dxf::Record r = doc.record(stub->sourceRecord);
    const auto name = wb::dxf::findTag(doc, r, 2, SUBCLASS);
    if (!name)
        return std::nullopt;
    const AcDbObjectId block = db.findRecord(db.blockTable(), source->codec.decode(doc.value(*name)));
    if (block.isNull() || db.isErased(block))
        return std::nullopt;
    const auto coordinate = [&](int code) {
        const auto at = wb::dxf::findTag(doc, r, code, SUBCLASS);
        const auto value = at ? doc.real(*at) : std::nullopt;
        return value && std::isfinite(*value) ? *value : 0.0;
    };
    return TableBlock{block, {coordinate(10), coordinate(20)}};
}

}  // namespace wb::render
