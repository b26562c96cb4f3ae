// Workbench access to the data of host objects (UTF-8 strings, raw fields), for the DXF layer,
// the editor and the renderer. The add-on never sees this: it goes through the host methods.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/ObjectData.h"

namespace wb::db {

struct Access {
    static ObjectData& data(AcDbObject& o) { return *o.m_data; }
    static const ObjectData& data(const AcDbObject& o) { return *o.m_data; }

    static AcDbStub* stub(const AcDbObject& o) { return o.m_data->stub; }
    static void setStub(AcDbObject& o, AcDbStub* s) { o.m_data->stub = s; }
    static AcDb::OpenMode openMode(const AcDbObject& o) { return o.m_data->openMode; }
    static void setOpen(AcDbObject& o, AcDb::OpenMode mode, int readers)
    {
        o.m_data->openMode = mode;
        o.m_data->readers = readers;
    }
    static int readers(const AcDbObject& o) { return o.m_data->readers; }

    static std::string& layer(AcDbEntity& e) { return of<EntityData>(e).layer; }
    static const std::string& layer(const AcDbEntity& e) { return of<EntityData>(e).layer; }
    static std::string& linetype(AcDbEntity& e) { return of<EntityData>(e).linetype; }
    static const std::string& linetype(const AcDbEntity& e) { return of<EntityData>(e).linetype; }
    static int& color(AcDbEntity& e) { return of<EntityData>(e).color; }
    static int color(const AcDbEntity& e) { return of<EntityData>(e).color; }
    static int& lineWeight(AcDbEntity& e) { return of<EntityData>(e).lineWeight; }
    static int lineWeight(const AcDbEntity& e) { return of<EntityData>(e).lineWeight; }
    static double& linetypeScale(AcDbEntity& e) { return of<EntityData>(e).linetypeScale; }
    static double linetypeScale(const AcDbEntity& e) { return of<EntityData>(e).linetypeScale; }

    // TEXT, ATTDEF and ATTRIB.
    static TextData& fields(AcDbText& t) { return of<TextData>(t); }
    static const TextData& fields(const AcDbText& t) { return of<TextData>(t); }
    static std::string& text(AcDbText& t) { return fields(t).text; }
    static const std::string& text(const AcDbText& t) { return fields(t).text; }
    static int& generation(AcDbText& t) { return fields(t).generation; }
    static double& height(AcDbText& t) { return fields(t).height; }
    static double& widthFactor(AcDbText& t) { return fields(t).widthFactor; }
    static AcDbObjectId& style(AcDbText& t) { return fields(t).style; }
    static int generation(const AcDbText& t) { return fields(t).generation; }
    static void setTextFields(AcDbText& t, const AcGePoint3d& position, const AcGePoint3d& alignment,
                              double height, double rotation, double widthFactor, double oblique,
                              AcDb::TextHorzMode horz, AcDb::TextVertMode vert, AcDbObjectId style)
    {
        TextData& f = fields(t);
        f.position = position;
        f.alignment = alignment;
        f.height = height;
        f.rotation = rotation;
        f.widthFactor = widthFactor;
        f.oblique = oblique;
        f.horzMode = horz;
        f.vertMode = vert;
        f.style = style;
    }
    static std::string& tag(AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).tag; }
    static const std::string& tag(const AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).tag; }
    static std::string& prompt(AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).prompt; }
    static const std::string& prompt(const AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).prompt; }
    static int& flags(AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).flags; }
    static int flags(const AcDbAttributeDefinition& a) { return of<AttributeDefinitionData>(a).flags; }
    static std::string& tag(AcDbAttribute& a) { return of<AttributeData>(a).tag; }
    static const std::string& tag(const AcDbAttribute& a) { return of<AttributeData>(a).tag; }
    static int& flags(AcDbAttribute& a) { return of<AttributeData>(a).flags; }
    static int flags(const AcDbAttribute& a) { return of<AttributeData>(a).flags; }

    // MTEXT.
    static MTextData& fields(AcDbMText& m) { return of<MTextData>(m); }
    static const MTextData& fields(const AcDbMText& m) { return of<MTextData>(m); }
    static std::string& contents(AcDbMText& m) { return fields(m).contents; }
    static const std::string& contents(const AcDbMText& m) { return fields(m).contents; }
    static void setMTextFields(AcDbMText& m, const AcGePoint3d& location, double height, double rotation,
                               double width, int attachment, AcDbObjectId style)
    {
        MTextData& f = fields(m);
        f.location = location;
        f.height = height;
        f.rotation = rotation;
        f.width = width;
        f.attachment = attachment;
        f.style = style;
    }
    static int attachment(const AcDbMText& m) { return fields(m).attachment; }
    static AcDbObjectId& style(AcDbMText& m) { return fields(m).style; }

    // DIMENSION.
    static DimensionData& fields(AcDbDimension& d) { return of<DimensionData>(d); }
    static const DimensionData& fields(const AcDbDimension& d) { return of<DimensionData>(d); }
    static std::string& override(AcDbDimension& d) { return fields(d).override; }
    static const std::string& override(const AcDbDimension& d) { return fields(d).override; }
    static AcDbObjectId& block(AcDbDimension& d) { return fields(d).block; }
    static AcGePoint3d& textPosition(AcDbDimension& d) { return fields(d).textPosition; }
    static AcGePoint3d textPosition(const AcDbDimension& d) { return fields(d).textPosition; }
    static std::span<AcGePoint3d, 5> definitionPoints(AcDbDimension& d) { return fields(d).definition; }
    static std::span<const AcGePoint3d, 5> definitionPoints(const AcDbDimension& d) { return fields(d).definition; }
    static double& dimRotation(AcDbDimension& d) { return fields(d).rotation; }
    static double& measurement(AcDbDimension& d) { return fields(d).measurement; }
    static double measurement(const AcDbDimension& d) { return fields(d).measurement; }
    static int& dimType(AcDbDimension& d) { return fields(d).type; }
    static int dimType(const AcDbDimension& d) { return fields(d).type; }

    // INSERT.
    static BlockReferenceData& fields(AcDbBlockReference& r) { return of<BlockReferenceData>(r); }
    static const BlockReferenceData& fields(const AcDbBlockReference& r) { return of<BlockReferenceData>(r); }
    static AcDbObjectId& block(AcDbBlockReference& r) { return fields(r).block; }
    static AcGePoint3d& position(AcDbBlockReference& r) { return fields(r).position; }
    static double* scale(AcDbBlockReference& r) { return fields(r).scale; }
    static const double* scale(const AcDbBlockReference& r) { return fields(r).scale; }
    static double& rotation(AcDbBlockReference& r) { return fields(r).rotation; }
    static std::vector<AcDbObjectId>& attributes(AcDbBlockReference& r) { return fields(r).attributes; }
    static const std::vector<AcDbObjectId>& attributes(const AcDbBlockReference& r) { return fields(r).attributes; }

    // Symbol tables and records.
    static std::vector<AcDbObjectId>& records(AcDbSymbolTable& t) { return of<SymbolTableData>(t).records; }
    static const std::vector<AcDbObjectId>& records(const AcDbSymbolTable& t) { return of<SymbolTableData>(t).records; }
    static std::string& name(AcDbSymbolTableRecord& r) { return of<SymbolTableRecordData>(r).name; }
    static const std::string& name(const AcDbSymbolTableRecord& r) { return of<SymbolTableRecordData>(r).name; }
    static int& flags(AcDbSymbolTableRecord& r) { return of<SymbolTableRecordData>(r).flags; }
    static int flags(const AcDbSymbolTableRecord& r) { return of<SymbolTableRecordData>(r).flags; }
    static std::vector<AcDbObjectId>& entities(AcDbBlockTableRecord& b) { return of<BlockTableRecordData>(b).entities; }
    static const std::vector<AcDbObjectId>& entities(const AcDbBlockTableRecord& b)
    {
        return of<BlockTableRecordData>(b).entities;
    }
    static AcGePoint3d& origin(AcDbBlockTableRecord& b) { return of<BlockTableRecordData>(b).origin; }
    static const AcGePoint3d& origin(const AcDbBlockTableRecord& b) { return of<BlockTableRecordData>(b).origin; }

    static TextStyleTableRecordData& fields(AcDbTextStyleTableRecord& s) { return of<TextStyleTableRecordData>(s); }
    static const TextStyleTableRecordData& fields(const AcDbTextStyleTableRecord& s)
    {
        return of<TextStyleTableRecordData>(s);
    }
    static std::string& fileName(AcDbTextStyleTableRecord& s) { return fields(s).fileName; }
    static const std::string& fileName(const AcDbTextStyleTableRecord& s) { return fields(s).fileName; }
    static std::string& bigFontName(AcDbTextStyleTableRecord& s) { return fields(s).bigFontName; }
    static const std::string& bigFontName(const AcDbTextStyleTableRecord& s) { return fields(s).bigFontName; }
    static std::string& typeface(AcDbTextStyleTableRecord& s) { return fields(s).typeface; }
    static const std::string& typeface(const AcDbTextStyleTableRecord& s) { return fields(s).typeface; }
    static int& fontFlags(AcDbTextStyleTableRecord& s) { return fields(s).fontFlags; }
    static int fontFlags(const AcDbTextStyleTableRecord& s) { return fields(s).fontFlags; }
    static void setStyleFields(AcDbTextStyleTableRecord& s, double textSize, double xScale, double oblique,
                               double lastHeight, int generation)
    {
        TextStyleTableRecordData& f = fields(s);
        f.textSize = textSize;
        f.xScale = xScale;
        f.oblique = oblique;
        f.lastHeight = lastHeight;
        f.generation = generation;
    }
    static double lastHeight(const AcDbTextStyleTableRecord& s) { return fields(s).lastHeight; }
    static int generation(const AcDbTextStyleTableRecord& s) { return fields(s).generation; }

private:
    // Each host class's constructors make the data of its kind, so the cast holds.
    template <typename Data>
    static Data& of(AcDbObject& o)
    {
        return static_cast<Data&>(*o.m_data);
    }
    template <typename Data>
    static const Data& of(const AcDbObject& o)
    {
        return static_cast<const Data&>(*o.m_data);
    }
};

}  // namespace wb::db
