#include "workbench/dxf/NewRecords.h"

#include "workbench/db/Access.h"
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
    std::string& layer = Access::layer(e);
    out.text(8, layer, "0");
}

template <typename Entity, typename Bind>
std::vector<NewTag> simple(const Entity& entity, std::string_view type, const std::string& handle,
                           const std::string& owner, bool paperSpace, const NewRecordStyle& style, Bind bind) {
    // The serializer walks the same binding as the reader, which takes objects by reference.
    Entity copy(entity);
    std::vector<NewTag> tags;
    start(tags, type, handle, owner, style);
    entityPart(tags, copy, paperSpace, style);
    FieldSerializer out(style.codec, style.names, style.subclassMarkers, tags);
    bind(out, copy);
    return tags;
}

}  // namespace

std::vector<NewTag> newAttributeTags(const AcDbAttribute& attribute, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle) {
    return simple(attribute, "ATTRIB", handle, ownerHandle, false, style,
                  [](FieldVisitor& v, AcDbAttribute& a) { bindAttribute(v, a); });
}

std::vector<NewTag> newEntityTags(const AcDbEntity& entity, const std::string& owner, bool paperSpace,
                                  const NewRecordStyle& style, const HandleOf& handleOf) {
    const std::string handle = handleOf(&entity);
    if (entity.isA() == AcDbText::desc())
        return simple(static_cast<const AcDbText&>(entity), "TEXT", handle, owner, paperSpace, style,
                      [](FieldVisitor& v, AcDbText& t) { bindText(v, t); });
    if (entity.isA() == AcDbAttributeDefinition::desc())
        return simple(static_cast<const AcDbAttributeDefinition&>(entity), "ATTDEF", handle, owner, paperSpace, style,
                      [](FieldVisitor& v, AcDbAttributeDefinition& a) { bindAttributeDefinition(v, a); });
    if (entity.isA() == AcDbMText::desc()) {
        const auto& mtext = static_cast<const AcDbMText&>(entity);
        auto tags = simple(mtext, "MTEXT", handle, owner, paperSpace, style,
                           [](FieldVisitor& v, AcDbMText& m) { bindMText(v, m); });
        for (NewTag& chunk : mtextContentTags(style.codec.encodeUnits(Access::contents(mtext))))
            tags.push_back(std::move(chunk));
        return tags;
    }
    if (entity.isA() == AcDbBlockReference::desc()) {
        const auto& insert = static_cast<const AcDbBlockReference&>(entity);
        auto tags = simple(insert, "INSERT", handle, owner, paperSpace, style,
                           [](FieldVisitor& v, AcDbBlockReference& r) { bindBlockReference(v, r); });
        const auto& attributes = Access::attributes(insert);
        if (attributes.empty()) return tags;
        tags.insert(tags.begin() + 1 + (style.handles ? 1 : 0) + (style.subclassMarkers ? 1 : 0), {66, "1"});
        for (AcDbObjectId id : attributes) {
            const AcDbStub* stub = id.stub();
            if (!stub || stub->erased || !stub->object) continue;
            const auto& attribute = static_cast<const AcDbAttribute&>(*stub->object);
            for (NewTag& t : newAttributeTags(attribute, handle, style, handleOf(&attribute))) tags.push_back(std::move(t));
        }
        std::vector<NewTag> seqend;
        start(seqend, "SEQEND", handleOf(nullptr), handle, style);
        for (NewTag& t : seqend) tags.push_back(std::move(t));
        if (style.subclassMarkers) tags.push_back({100, "AcDbEntity"});
        tags.push_back({8, Access::layer(insert)});
        return tags;
    }
    return {};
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
