#include <cmath>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/Stub.h"
#include "workbench/db/Validate.h"

namespace {

// Only a text style record that is in a drawing and not erased can be a text's style.
bool isLiveTextStyle(AcDbObjectId style)
{
    const AcDbStub* stub = style.stub();
    return stub->object() && !stub->erased && stub->object()->isKindOf(AcDbTextStyleTableRecord::desc());
}

}  // namespace

using wb::db::Access;
using wb::db::cp1251ToUtf8;
using wb::db::utf8ToCp1251;

AcDbText::AcDbText() : AcDbEntity(new wb::db::TextData) {}
AcDbText::AcDbText(wb::db::ObjectData* data) : AcDbEntity(data) {}

AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height,
                   double rotation)
    : AcDbText()
{
    wb::db::TextData& f = Access::fields(*this);
    f.text = cp1251ToUtf8(text ? text : "");
    f.position = position;
    f.height = height;
    f.style = style;
    if (std::isfinite(rotation))
        f.rotation = rotation;
}

AcGePoint3d AcDbText::position() const { return Access::fields(*this).position; }
AcGePoint3d AcDbText::alignmentPoint() const { return Access::fields(*this).alignment; }
double AcDbText::height() const { return Access::fields(*this).height; }
double AcDbText::rotation() const { return Access::fields(*this).rotation; }
double AcDbText::widthFactor() const { return Access::fields(*this).widthFactor; }
double AcDbText::oblique() const { return Access::fields(*this).oblique; }
AcDb::TextHorzMode AcDbText::horizontalMode() const { return Access::fields(*this).horzMode; }
AcDb::TextVertMode AcDbText::verticalMode() const { return Access::fields(*this).vertMode; }
AcDbObjectId AcDbText::textStyle() const { return Access::fields(*this).style; }

AcDbAttributeDefinition::AcDbAttributeDefinition() : AcDbText(new wb::db::AttributeDefinitionData) {}
bool AcDbAttributeDefinition::isConstant() const { return (Access::flags(*this) & 2) != 0; }

AcDbAttribute::AcDbAttribute() : AcDbText(new wb::db::AttributeData) {}

AcDbBlockReference::AcDbBlockReference() : AcDbEntity(new wb::db::BlockReferenceData) {}
AcDbObjectId AcDbBlockReference::blockTableRecord() const { return Access::fields(*this).block; }
AcGePoint3d AcDbBlockReference::position() const { return Access::fields(*this).position; }
double AcDbBlockReference::rotation() const { return Access::fields(*this).rotation; }

AcDbMText::AcDbMText() : AcDbEntity(new wb::db::MTextData) {}
double AcDbMText::textHeight() const { return Access::fields(*this).height; }
double AcDbMText::rotation() const { return Access::fields(*this).rotation; }
AcGePoint3d AcDbMText::location() const { return Access::fields(*this).location; }
AcDbObjectId AcDbMText::textStyle() const { return Access::fields(*this).style; }
double AcDbMText::width() const { return Access::fields(*this).width; }

AcDbDimension::AcDbDimension() : AcDbEntity(new wb::db::DimensionData) {}
AcDbObjectId AcDbDimension::dimBlockId() const { return Access::fields(*this).block; }

std::string AcDbText::textString() const { return utf8ToCp1251(Access::fields(*this).text); }

#define ZENDRY_SET(CONDITION, ASSIGNMENT)                       \
    if (!(CONDITION))                                           \
        return Acad::eInvalidInput;                             \
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) \
        return es;                                              \
    ASSIGNMENT;                                                 \
    return Acad::eOk

Acad::ErrorStatus AcDbText::setTextString(const char* text)
{
    ZENDRY_SET(text != nullptr, Access::fields(*this).text = cp1251ToUtf8(text));
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), Access::fields(*this).position = p);
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), Access::fields(*this).alignment = p);
}

Acad::ErrorStatus AcDbText::setHeight(double h) { ZENDRY_SET(wb::db::isPositiveFinite(h), Access::fields(*this).height = h); }

Acad::ErrorStatus AcDbText::setRotation(double r) { ZENDRY_SET(std::isfinite(r), Access::fields(*this).rotation = r); }

Acad::ErrorStatus AcDbText::setWidthFactor(double w) { ZENDRY_SET(wb::db::isPositiveFinite(w), Access::fields(*this).widthFactor = w); }

Acad::ErrorStatus AcDbText::setOblique(double a) { ZENDRY_SET(wb::db::isAllowedOblique(a), Access::fields(*this).oblique = a); }

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    ZENDRY_SET(mode >= AcDb::kTextLeft && mode <= AcDb::kTextFit, Access::fields(*this).horzMode = mode);
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    ZENDRY_SET(mode >= AcDb::kTextBase && mode <= AcDb::kTextTop, Access::fields(*this).vertMode = mode);
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    if (style.isNull())
        return Acad::eNullObjectId;
    ZENDRY_SET(isLiveTextStyle(style), Access::fields(*this).style = style);
}

std::string AcDbAttributeDefinition::tag() const { return utf8ToCp1251(Access::tag(*this)); }

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const char* tag) { ZENDRY_SET(tag != nullptr, Access::tag(*this) = cp1251ToUtf8(tag)); }

std::string AcDbAttributeDefinition::prompt() const { return utf8ToCp1251(Access::prompt(*this)); }

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt)
{
    ZENDRY_SET(prompt != nullptr, Access::prompt(*this) = cp1251ToUtf8(prompt));
}

std::string AcDbAttribute::tag() const { return utf8ToCp1251(Access::tag(*this)); }

Acad::ErrorStatus AcDbAttribute::setTag(const char* tag) { ZENDRY_SET(tag != nullptr, Access::tag(*this) = cp1251ToUtf8(tag)); }

std::string AcDbMText::contents() const { return utf8ToCp1251(Access::contents(*this)); }

Acad::ErrorStatus AcDbMText::setContents(const char* contents)
{
    ZENDRY_SET(contents != nullptr, Access::contents(*this) = cp1251ToUtf8(contents));
}

Acad::ErrorStatus AcDbMText::setTextHeight(double h) { ZENDRY_SET(wb::db::isPositiveFinite(h), Access::fields(*this).height = h); }

Acad::ErrorStatus AcDbMText::setRotation(double r) { ZENDRY_SET(std::isfinite(r), Access::fields(*this).rotation = r); }

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), Access::fields(*this).location = p);
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style)
{
    if (style.isNull())
        return Acad::eNullObjectId;
    ZENDRY_SET(isLiveTextStyle(style), Access::fields(*this).style = style);
}

std::string AcDbDimension::dimensionText() const { return utf8ToCp1251(Access::fields(*this).override); }

Acad::ErrorStatus AcDbDimension::setDimensionText(const char* text)
{
    ZENDRY_SET(text != nullptr, Access::fields(*this).override = cp1251ToUtf8(text));
}
