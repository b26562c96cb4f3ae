// Text-bearing entities and block references.
#pragma once
#include <string>
#include <vector>

#include "host/dbmain.h"

class AcDbText : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbText)
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);

    std::string textString() const;
    Acad::ErrorStatus setTextString(const char* text);

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p);
    AcGePoint3d alignmentPoint() const { return m_alignment; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p);

    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double h);
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double r);
    double widthFactor() const { return m_widthFactor; }
    Acad::ErrorStatus setWidthFactor(double w);
    double oblique() const { return m_oblique; }
    Acad::ErrorStatus setOblique(double a);

    AcDb::TextHorzMode horizontalMode() const { return m_horzMode; }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const { return m_vertMode; }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);

    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

private:
    friend struct wb::db::Access;
    std::string m_text;  // UTF-8
    AcGePoint3d m_position;
    AcGePoint3d m_alignment;
    double m_height = 0.0;
    double m_rotation = 0.0;
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    AcDb::TextHorzMode m_horzMode = AcDb::kTextLeft;
    AcDb::TextVertMode m_vertMode = AcDb::kTextBase;
    AcDbObjectId m_style;
    int m_generation = 0;  // DXF 71: backwards (2) and upside down (4)
};

class AcDbAttributeDefinition : public AcDbText {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbAttributeDefinition)

    std::string tag() const;
    Acad::ErrorStatus setTag(const char* tag);
    std::string prompt() const;
    Acad::ErrorStatus setPrompt(const char* prompt);
    bool isConstant() const { return (m_flags & 2) != 0; }

private:
    friend struct wb::db::Access;
    std::string m_tag;     // UTF-8
    std::string m_prompt;  // UTF-8
    int m_flags = 0;       // DXF 70: invisible 1, constant 2, verify 4, preset 8
};

class AcDbAttribute : public AcDbText {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbAttribute)

    std::string tag() const;
    Acad::ErrorStatus setTag(const char* tag);

private:
    friend struct wb::db::Access;
    std::string m_tag;  // UTF-8
    int m_flags = 0;
};

class AcDbBlockReference : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockReference)

    AcDbObjectId blockTableRecord() const { return m_block; }
    AcGePoint3d position() const { return m_position; }
    double rotation() const { return m_rotation; }

private:
    friend struct wb::db::Access;
    AcDbObjectId m_block;
    AcGePoint3d m_position;
    double m_scale[3] = {1.0, 1.0, 1.0};
    double m_rotation = 0.0;
    std::vector<AcDbObjectId> m_attributes;  // owned ATTRIBs, in file order
};

class AcDbMText : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbMText)

    std::string contents() const;
    Acad::ErrorStatus setContents(const char* contents);
    double textHeight() const { return m_height; }
    Acad::ErrorStatus setTextHeight(double h);
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double r);
    AcGePoint3d location() const { return m_location; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& p);
    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    double width() const { return m_width; }

private:
    friend struct wb::db::Access;
    std::string m_contents;  // UTF-8, with format codes
    double m_height = 0.0;
    double m_rotation = 0.0;
    double m_width = 0.0;
    AcGePoint3d m_location;
    AcDbObjectId m_style;
    int m_attachment = 1;  // DXF 71: 1 top left … 9 bottom right
};

class AcDbDimension : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbDimension)

    // The text override; empty while the dimension shows its measurement.
    std::string dimensionText() const;
    Acad::ErrorStatus setDimensionText(const char* text);
    AcDbObjectId dimBlockId() const { return m_block; }

private:
    friend struct wb::db::Access;
    std::string m_override;  // UTF-8
    AcDbObjectId m_block;
    AcGePoint3d m_textPosition;
    AcGePoint3d m_definition[5];  // DXF 10, 13, 14, 15, 16 as the kind uses them
    double m_rotation = 0.0;      // DXF 50 of rotated dimensions
    double m_measurement = 0.0;
    int m_type = 0;  // DXF 70
};

#define ZENDRY_DIMENSION_KIND(CLASS)                 \
    class CLASS : public AcDbDimension {             \
    public:                                          \
        ZENDRY_DB_DECLARE_MEMBERS(CLASS)             \
    };

ZENDRY_DIMENSION_KIND(AcDbRotatedDimension)
ZENDRY_DIMENSION_KIND(AcDbAlignedDimension)
ZENDRY_DIMENSION_KIND(AcDb2LineAngularDimension)
ZENDRY_DIMENSION_KIND(AcDb3PointAngularDimension)
ZENDRY_DIMENSION_KIND(AcDbRadialDimension)
ZENDRY_DIMENSION_KIND(AcDbDiametricDimension)
ZENDRY_DIMENSION_KIND(AcDbOrdinateDimension)
ZENDRY_DIMENSION_KIND(AcDbArcDimension)
ZENDRY_DIMENSION_KIND(AcDbRadialDimensionLarge)
#undef ZENDRY_DIMENSION_KIND
