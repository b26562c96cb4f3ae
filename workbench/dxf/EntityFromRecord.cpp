#include "workbench/dxf/EntityFromRecord.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/dxf/FieldBinding.h"
#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextEdits.h"

namespace wb::dxf {

using wb::db::Access;

namespace {

std::unique_ptr<AcDbDimension> dimensionOfKind(std::string_view type, int flags) {
    if (type == "ARC_DIMENSION") return std::make_unique<AcDbArcDimension>();
    if (type == "LARGE_RADIAL_DIMENSION") return std::make_unique<AcDbRadialDimensionLarge>();
    switch (flags & 7) {
        case 1: return std::make_unique<AcDbAlignedDimension>();
        case 2: return std::make_unique<AcDb2LineAngularDimension>();
        case 3: return std::make_unique<AcDbDiametricDimension>();
        case 4: return std::make_unique<AcDbRadialDimension>();
        case 5: return std::make_unique<AcDb3PointAngularDimension>();
        case 6: return std::make_unique<AcDbOrdinateDimension>();
        default: return std::make_unique<AcDbRotatedDimension>();
    }
}

int flagsOf(const Document& doc, std::size_t k) {
    auto flags = findTag(doc, doc.record(k), 70);
    return flags ? static_cast<int>(doc.integer(*flags).value_or(0)) : 0;
}

// The modelled object for a record's type; null for types kept as foreign entities.
std::unique_ptr<AcDbEntity> modelledEntity(const Document& doc, std::size_t k, std::string_view type) {
    if (type == "TEXT") return std::make_unique<AcDbText>();
    if (type == "LINE") return std::make_unique<AcDbLine>();
    if (type == "ATTDEF") return std::make_unique<AcDbAttributeDefinition>();
    if (type == "MTEXT") return std::make_unique<AcDbMText>();
    if (type == "INSERT") return std::make_unique<AcDbBlockReference>();
    if (type == "DIMENSION" || type == "ARC_DIMENSION" || type == "LARGE_RADIAL_DIMENSION") {
        auto flags = findTag(doc, doc.record(k), 70, "AcDbDimension");
        return dimensionOfKind(type, flags ? static_cast<int>(doc.integer(*flags).value_or(0)) : 0);
    }
    if (type == "CIRCLE") return std::make_unique<AcDbCircle>();
    if (type == "ARC") return std::make_unique<AcDbArc>();
    if (type == "ELLIPSE") return std::make_unique<AcDbEllipse>();
    if (type == "SPLINE") return std::make_unique<AcDbSpline>();
    if (type == "LWPOLYLINE") return std::make_unique<AcDbPolyline>();
    // 3D polylines (8), polygon meshes (16) and polyface meshes (64) stay as read.
    if (type == "POLYLINE" && (flagsOf(doc, k) & (8 | 16 | 64)) == 0) return std::make_unique<AcDb2dPolyline>();
    if (type == "POINT") return std::make_unique<AcDbPoint>();
    if (type == "SOLID") return std::make_unique<AcDbSolid>();
    if (type == "TRACE") return std::make_unique<AcDbTrace>();
    if (type == "LEADER") return std::make_unique<AcDbLeader>();
    if (type == "HATCH") return std::make_unique<AcDbHatch>();
    return nullptr;
}

std::unique_ptr<AcDbEntity> foreignEntity(const Document& doc, FieldReader& reader, std::size_t k,
                                          std::string_view type) {
    auto foreign = std::make_unique<wb::db::ForeignEntity>(std::string(type));
    if (type == "3DFACE") {
        for (int code : {10, 11, 12, 13}) {
            AcGePoint3d p;
            reader.point(code, p);
            foreign->points().push_back(p);
        }
    } else if (type == "POLYLINE") {
        foreign->closed = (flagsOf(doc, k) & 1) != 0;
    }
    return foreign;
}

}  // namespace

std::unique_ptr<AcDbEntity> entityFromRecord(const Document& doc, const TextCodec& codec, const SymbolNames& names,
                                             std::size_t k, RecordFields& scratch) {
    std::string_view type = doc.recordType(k);
    FieldReader reader(doc, codec, names, k, scratch);
    std::unique_ptr<AcDbEntity> entity = modelledEntity(doc, k, type);
    if (entity) {
        bindEntityFields(reader, *entity);
        if (auto* mtext = AcDbMText::cast(entity.get())) {
            Access::contents(*mtext) = mtextContents(doc, codec, k);
        } else if (auto* dimension = AcDbDimension::cast(entity.get())) {
            if (auto text = entityString(doc, codec, k, 1)) Access::override(*dimension) = *text;
        }
    } else {
        entity = foreignEntity(doc, reader, k, type);
    }
    bindEntity(reader, *entity);
    return entity;
}

}  // namespace wb::dxf
