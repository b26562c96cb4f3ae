// Workbench access to the data of host objects (UTF-8 strings, raw fields), for the DXF layer,
// the editor and the renderer. The add-on never sees this: it goes through the host methods.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"

namespace wb::db {

struct Access {
    static AcDbStub* stub(const AcDbObject& o) { return o.m_stub; }
    static void setStub(AcDbObject& o, AcDbStub* s) { o.m_stub = s; }
    static AcDb::OpenMode openMode(const AcDbObject& o) { return o.m_openMode; }
    static void setOpen(AcDbObject& o, AcDb::OpenMode mode, int readers)
    {
        o.m_openMode = mode;
        o.m_readers = readers;
    }
    static int readers(const AcDbObject& o) { return o.m_readers; }

    static std::string& layer(AcDbEntity& e) { return e.m_layer; }
    static const std::string& layer(const AcDbEntity& e) { return e.m_layer; }
    static std::string& linetype(AcDbEntity& e) { return e.m_linetype; }
    static const std::string& linetype(const AcDbEntity& e) { return e.m_linetype; }
    static int& color(AcDbEntity& e) { return e.m_color; }
    static int color(const AcDbEntity& e) { return e.m_color; }
    static int& lineWeight(AcDbEntity& e) { return e.m_lineWeight; }
    static int lineWeight(const AcDbEntity& e) { return e.m_lineWeight; }
    static double& linetypeScale(AcDbEntity& e) { return e.m_linetypeScale; }
    static double linetypeScale(const AcDbEntity& e) { return e.m_linetypeScale; }

    // TEXT, ATTDEF and ATTRIB.
    static std::string& text(AcDbText& t) { return t.m_text; }
    static const std::string& text(const AcDbText& t) { return t.m_text; }
    static int& generation(AcDbText& t) { return t.m_generation; }
    static double& height(AcDbText& t) { return t.m_height; }
    static double& widthFactor(AcDbText& t) { return t.m_widthFactor; }
    static AcDbObjectId& style(AcDbText& t) { return t.m_style; }
    static int generation(const AcDbText& t) { return t.m_generation; }
    static void setTextFields(AcDbText& t, const AcGePoint3d& position, const AcGePoint3d& alignment,
                              double height, double rotation, double widthFactor, double oblique,
                              AcDb::TextHorzMode horz, AcDb::TextVertMode vert, AcDbObjectId style)
    {
        t.m_position = position;
        t.m_alignment = alignment;
        t.m_height = height;
        t.m_rotation = rotation;
        t.m_widthFactor = widthFactor;
        t.m_oblique = oblique;
        t.m_horzMode = horz;
        t.m_vertMode = vert;
        t.m_style = style;
    }
    static std::string& tag(AcDbAttributeDefinition& a) { return a.m_tag; }
    static const std::string& tag(const AcDbAttributeDefinition& a) { return a.m_tag; }
    static std::string& prompt(AcDbAttributeDefinition& a) { return a.m_prompt; }
    static const std::string& prompt(const AcDbAttributeDefinition& a) { return a.m_prompt; }
    static int& flags(AcDbAttributeDefinition& a) { return a.m_flags; }
    static int flags(const AcDbAttributeDefinition& a) { return a.m_flags; }
    static std::string& tag(AcDbAttribute& a) { return a.m_tag; }
    static const std::string& tag(const AcDbAttribute& a) { return a.m_tag; }
    static int& flags(AcDbAttribute& a) { return a.m_flags; }
    static int flags(const AcDbAttribute& a) { return a.m_flags; }

    // MTEXT.
    static std::string& contents(AcDbMText& m) { return m.m_contents; }
    static const std::string& contents(const AcDbMText& m) { return m.m_contents; }
    static void setMTextFields(AcDbMText& m, const AcGePoint3d& location, double height, double rotation,
                               double width, int attachment, AcDbObjectId style)
    {
        m.m_location = location;
        m.m_height = height;
        m.m_rotation = rotation;
        m.m_width = width;
        m.m_attachment = attachment;
        m.m_style = style;
    }
    static int attachment(const AcDbMText& m) { return m.m_attachment; }
    static AcDbObjectId& style(AcDbMText& m) { return m.m_style; }

    // DIMENSION.
    static std::string& override(AcDbDimension& d) { return d.m_override; }
    static const std::string& override(const AcDbDimension& d) { return d.m_override; }
    static AcDbObjectId& block(AcDbDimension& d) { return d.m_block; }
    static AcGePoint3d& textPosition(AcDbDimension& d) { return d.m_textPosition; }
    static AcGePoint3d textPosition(const AcDbDimension& d) { return d.m_textPosition; }
    static double& measurement(AcDbDimension& d) { return d.m_measurement; }
    static double measurement(const AcDbDimension& d) { return d.m_measurement; }
    static std::span<AcGePoint3d, 5> definitionPoints(AcDbDimension& d) { return d.m_definition; }
    static std::span<const AcGePoint3d, 5> definitionPoints(const AcDbDimension& d) { return d.m_definition; }
    static double& dimRotation(AcDbDimension& d) { return d.m_rotation; }
    static int& dimType(AcDbDimension& d) { return d.m_type; }
    static int dimType(const AcDbDimension& d) { return d.m_type; }

    // INSERT.
    static AcDbObjectId& block(AcDbBlockReference& r) { return r.m_block; }
    static AcGePoint3d& position(AcDbBlockReference& r) { return r.m_position; }
    static double* scale(AcDbBlockReference& r) { return r.m_scale; }
    static const double* scale(const AcDbBlockReference& r) { return r.m_scale; }
    static double& rotation(AcDbBlockReference& r) { return r.m_rotation; }
    static std::vector<AcDbObjectId>& attributes(AcDbBlockReference& r) { return r.m_attributes; }
    static const std::vector<AcDbObjectId>& attributes(const AcDbBlockReference& r) { return r.m_attributes; }

    // Symbol tables and records.
    static std::vector<AcDbObjectId>& records(AcDbSymbolTable& t) { return t.m_records; }
    static const std::vector<AcDbObjectId>& records(const AcDbSymbolTable& t) { return t.m_records; }
    static std::string& name(AcDbSymbolTableRecord& r) { return r.m_name; }
    static const std::string& name(const AcDbSymbolTableRecord& r) { return r.m_name; }
    static int& flags(AcDbSymbolTableRecord& r) { return r.m_flags; }
    static int flags(const AcDbSymbolTableRecord& r) { return r.m_flags; }
    static std::vector<AcDbObjectId>& entities(AcDbBlockTableRecord& b) { return b.m_entities; }
    static const std::vector<AcDbObjectId>& entities(const AcDbBlockTableRecord& b) { return b.m_entities; }
    static AcGePoint3d& origin(AcDbBlockTableRecord& b) { return b.m_origin; }

    static std::string& fileName(AcDbTextStyleTableRecord& s) { return s.m_fileName; }
    static const std::string& fileName(const AcDbTextStyleTableRecord& s) { return s.m_fileName; }
    static std::string& bigFontName(AcDbTextStyleTableRecord& s) { return s.m_bigFontName; }
    static const std::string& bigFontName(const AcDbTextStyleTableRecord& s) { return s.m_bigFontName; }
    static std::string& typeface(AcDbTextStyleTableRecord& s) { return s.m_typeface; }
    static const std::string& typeface(const AcDbTextStyleTableRecord& s) { return s.m_typeface; }
    static int& fontFlags(AcDbTextStyleTableRecord& s) { return s.m_fontFlags; }
    static int fontFlags(const AcDbTextStyleTableRecord& s) { return s.m_fontFlags; }
    static void setStyleFields(AcDbTextStyleTableRecord& s, double textSize, double xScale, double oblique,
                               double lastHeight, int generation)
    {
        s.m_textSize = textSize;
        s.m_xScale = xScale;
        s.m_oblique = oblique;
        s.m_lastHeight = lastHeight;
        s.m_generation = generation;
    }
    static double lastHeight(const AcDbTextStyleTableRecord& s) { return s.m_lastHeight; }
    static int generation(const AcDbTextStyleTableRecord& s) { return s.m_generation; }
};

}  // namespace wb::db
