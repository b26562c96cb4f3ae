#include "workbench/dxf/NewRecords.h"

#include <algorithm>
#include <memory>

#include "workbench/db/Access.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/FieldBinding.h"
#include "workbench/dxf/FieldSerializer.h"
#include "workbench/dxf/MTextChunks.h"

namespace wb::dxf {

using wb::db::Access;

namespace {

void start(std::vector<NewTag>& tags, std::string_view type, const std::string& handle, const std::string& owner,
           const NewRecordStyle& style) {
    tags.push_back({0, std::string(type)});
    if (style.handles) tags.push_back({5, handle});
    if (style.subclassMarkers) tags.push_back({330, owner});
}

void entityPart(std::vector<NewTag>& tags, AcDbEntity& e, bool paperSpace, const NewRecordStyle& style) {
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    out.subclass("AcDbEntity");
    if (paperSpace) tags.push_back({67, "1"});
    out.text(8, Access::layer(e), "0");
    // The rest only where the entity leaves the defaults (by layer, scale 1).
    if (Access::linetype(e) != "ByLayer" && Access::linetype(e) != "BYLAYER") out.text(6, Access::linetype(e), "");
    if (Access::color(e) != 256) out.integer(62, Access::color(e), 256);
    if (style.subclassMarkers && Access::lineWeight(e) != -1) out.integer(370, Access::lineWeight(e), -1);
    if (Access::linetypeScale(e) != 1.0) out.real(48, Access::linetypeScale(e), 1.0);
}

void seqend(std::vector<NewTag>& tags, const std::string& handle, const std::string& owner, const std::string& layer,
            const NewRecordStyle& style) {
    start(tags, "SEQEND", handle, owner, style);
    if (style.subclassMarkers) tags.push_back({100, "AcDbEntity"});
    tags.push_back({8, style.codec.encode(layer)});
}

// Types that R12 drawings cannot hold.
bool needsR13(const AcRxClass* type) {
    return type == AcDbPolyline::desc() || type == AcDbEllipse::desc() || type == AcDbSpline::desc() ||
           type == AcDbLeader::desc() || type == AcDbHatch::desc();
}

}  // namespace

std::vector<NewTag> newAttributeTags(const AcDbAttribute& attribute, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle) {
    AcDbAttribute copy(attribute);
    std::vector<NewTag> tags;
    start(tags, "ATTRIB", handle, ownerHandle, style);
    entityPart(tags, copy, false, style);
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    bindAttribute(out, copy);
    return tags;
}

std::string whyNotNew(const AcDbEntity& entity, const NewRecordStyle& style) {
    const std::string type = wb::db::entityTypeName(entity);
    if (!style.subclassMarkers && needsR13(entity.isA())) return "a new " + type + " cannot be written to an R12 drawing";
    // A hatch's boundary, a leader's style and a dimension's geometry are kept as the file has
    // them, so only those read from the file can be written.
    if (dynamic_cast<const wb::db::ForeignEntity*>(&entity) || entity.isA() == AcDbHatch::desc() ||
        entity.isA() == AcDbLeader::desc() ||
        entity.isKindOf(AcDbDimension::desc()) || entity.isA() == AcDbAttribute::desc())
        return "a new " + type + " cannot be written to DXF yet";
    return {};
}

std::vector<NewTag> newVertexTags(const wb::db::PolylineVertex& vertex, const std::string& layer, const std::string& ownerHandle,
                                  const NewRecordStyle& style, const std::string& handle) {
    std::vector<NewTag> tags;
    start(tags, "VERTEX", handle, ownerHandle, style);
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    out.subclass("AcDbEntity");
    std::string name = layer;
    out.text(8, name, "0");
    wb::db::PolylineVertex copy = vertex;
    bindVertex(out, copy);
    return tags;
}

std::vector<NewTag> newEntityTags(const AcDbEntity& entity, const std::string& owner, bool paperSpace,
                                  const NewRecordStyle& style, const HandleOf& handleOf) {
    if (!whyNotNew(entity, style).empty()) return {};
    const std::string handle = handleOf(&entity);
    // The serializer walks the same binding as the reader, which takes objects by reference.
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(entity.clone()));
    std::vector<NewTag> tags;
    start(tags, wb::db::entityTypeName(entity), handle, owner, style);
    entityPart(tags, *copy, paperSpace, style);
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    bindEntityFields(out, *copy);
    const std::string& layer = Access::layer(entity);
    if (const auto* mtext = AcDbMText::cast(&entity)) {
        for (NewTag& chunk : mtextContentTags(style.codec.encodeUnits(Access::contents(*mtext))))
            tags.push_back(std::move(chunk));
    } else if (const auto* insert = AcDbBlockReference::cast(&entity)) {
        const auto& attributes = Access::attributes(*insert);
        if (attributes.empty()) return tags;
        tags.insert(tags.begin() + 1 + (style.handles ? 1 : 0) + (style.subclassMarkers ? 1 : 0), {66, "1"});
        for (AcDbObjectId id : attributes) {
            const AcDbStub* stub = id.stub();
            if (!stub || stub->erased || !stub->object()) continue;
            const auto& attribute = static_cast<const AcDbAttribute&>(*stub->object());
            for (NewTag& t : newAttributeTags(attribute, handle, style, handleOf(&attribute))) tags.push_back(std::move(t));
        }
        seqend(tags, handleOf(nullptr), handle, layer, style);
    } else if (const auto* polyline = AcDb2dPolyline::cast(&entity)) {
        // "Entities follow" goes before the polyline's elevation point.
        auto elevation = std::find_if(tags.rbegin(), tags.rend(), [](const NewTag& t) { return t.code == 10; });
        tags.insert(elevation.base() - 1, {66, "1"});
        for (const wb::db::PolylineVertex& vertex : polyline->vertices())
            for (NewTag& t : newVertexTags(vertex, layer, handle, style, handleOf(nullptr))) tags.push_back(std::move(t));
        seqend(tags, handleOf(nullptr), handle, layer, style);
    }
    return tags;
}

std::vector<NewTag> newTextStyleTags(const AcDbTextStyleTableRecord& record, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle) {
    AcDbTextStyleTableRecord copy(record);
    std::vector<NewTag> tags;
    start(tags, "STYLE", handle, ownerHandle, style);
    if (style.subclassMarkers) tags.push_back({100, "AcDbSymbolTableRecord"});
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    out.subclass("AcDbTextStyleTableRecord");
    tags.push_back({2, style.codec.encode(Access::name(copy))});
    FieldSerializer rest(style.codec, style.names, false, tags);
    bindTextStyle(rest, copy);
    if (!Access::typeface(copy).empty()) {
        tags.push_back({1001, "ACAD"});
        tags.push_back({1000, style.codec.encode(Access::typeface(copy))});
        tags.push_back({1071, std::to_string(Access::fontFlags(copy))});
    }
    return tags;
}

}  // namespace wb::dxf
