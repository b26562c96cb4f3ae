// Text-bearing entities and block references.
#pragma once
#include <string>

#include "host/dbmain.h"

// Strings come back by value, so they stay usable after the object is closed. Setters need the
// object open for write and report a refusal through their status, which callers should check.
class AcDbText : public AcDbEntity {
public:
    // The cast declared here accepts derived classes as well, so code that treats attributes
    // differently from plain text has to test for those classes first.
    ZENDRY_DB_DECLARE_MEMBERS(AcDbText)
    AcDbText();
    AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);

    std::string textString() const;
    Acad::ErrorStatus setTextString(const char* text);

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& p);
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p);

    double height() const;
    Acad::ErrorStatus setHeight(double h);
    double rotation() const;
    Acad::ErrorStatus setRotation(double r);
    double widthFactor() const;
    Acad::ErrorStatus setWidthFactor(double w);
    double oblique() const;
    Acad::ErrorStatus setOblique(double a);

    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);

    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

protected:
    // Lets the derived attribute classes pass their own host data up to AcDbObject, so that one
    // object carries one data record, that of its most derived class.
    explicit AcDbText(wb::db::ObjectData* data);
};

// Text, placement and style come from AcDbText; this class adds the tag and the prompt. Whether it
// is constant can be read here but not set.
class AcDbAttributeDefinition : public AcDbText {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbAttributeDefinition)
    AcDbAttributeDefinition();

    std::string tag() const;
    Acad::ErrorStatus setTag(const char* tag);
    std::string prompt() const;
    Acad::ErrorStatus setPrompt(const char* prompt);
    bool isConstant() const;
};

// Carries a tag like its definition, but has no prompt. It is a sibling of
// AcDbAttributeDefinition, so a cast from one to the other gives null.
class AcDbAttribute : public AcDbText {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbAttribute)
    AcDbAttribute();

    std::string tag() const;
    Acad::ErrorStatus setTag(const char* tag);
};

// Offers no setters of its own; the block's contents are reached by opening the record that
// blockTableRecord() names.
class AcDbBlockReference : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbBlockReference)
    AcDbBlockReference();

    AcDbObjectId blockTableRecord() const;
    AcGePoint3d position() const;
    double rotation() const;
};

// Not derived from AcDbText, so a cast to that class gives null and code that handles both kinds
// needs a separate branch. The matching members also differ in name: contents for textString,
// location for position, textHeight for height.
class AcDbMText : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbMText)
    AcDbMText();

    std::string contents() const;
    Acad::ErrorStatus setContents(const char* contents);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double h);
    double rotation() const;
    Acad::ErrorStatus setRotation(double r);
    AcGePoint3d location() const;
    Acad::ErrorStatus setLocation(const AcGePoint3d& p);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    double width() const;
};

class AcDbDimension : public AcDbEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbDimension)
    AcDbDimension();

    // The text override; empty while the dimension shows its measurement.
    std::string dimensionText() const;
    // Sets the override, not the measured value; an empty dimensionText() therefore means no
    // override, not a dimension without text.
    Acad::ErrorStatus setDimensionText(const char* text);
    AcDbObjectId dimBlockId() const;
};

// The kinds add no data or methods beyond the class members, so a cast to AcDbDimension serves
// them all and isA() tells them apart. The macro only declares desc, isA and clone, so a new kind
// also needs their definitions.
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
