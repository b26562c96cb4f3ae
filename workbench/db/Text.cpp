#include <cmath>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/Stub.h"
#include "workbench/db/Validate.h"

namespace {

// Only a text style record that is in a drawing and not erased can be a text's style.
bool isLiveTextStyle(AcDbObjectId style)
{
    const AcDbStub* stub = style.stub();
    return stub->object && !stub->erased && stub->object->isKindOf(AcDbTextStyleTableRecord::desc());
}

}  // namespace

using wb::db::cp1251ToUtf8;
using wb::db::utf8ToCp1251;

AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height,
                   double rotation)
    : m_text(cp1251ToUtf8(text ? text : "")), m_position(position), m_height(height), m_style(style)
{
    if (std::isfinite(rotation))
        m_rotation = rotation;
}

std::string AcDbText::textString() const { return utf8ToCp1251(m_text); }

#define ZENDRY_SET(CONDITION, ASSIGNMENT)                       \
    if (!(CONDITION))                                           \
        return Acad::eInvalidInput;                             \
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) \
        return es;                                              \
    ASSIGNMENT;                                                 \
    return Acad::eOk

Acad::ErrorStatus AcDbText::setTextString(const char* text)
{
    ZENDRY_SET(text != nullptr, m_text = cp1251ToUtf8(text));
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), m_position = p);
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), m_alignment = p);
}

Acad::ErrorStatus AcDbText::setHeight(double h) { ZENDRY_SET(wb::db::isPositiveFinite(h), m_height = h); }

Acad::ErrorStatus AcDbText::setRotation(double r) { ZENDRY_SET(std::isfinite(r), m_rotation = r); }

Acad::ErrorStatus AcDbText::setWidthFactor(double w) { ZENDRY_SET(wb::db::isPositiveFinite(w), m_widthFactor = w); }

Acad::ErrorStatus AcDbText::setOblique(double a) { ZENDRY_SET(wb::db::isAllowedOblique(a), m_oblique = a); }

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    ZENDRY_SET(mode >= AcDb::kTextLeft && mode <= AcDb::kTextFit, m_horzMode = mode);
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    ZENDRY_SET(mode >= AcDb::kTextBase && mode <= AcDb::kTextTop, m_vertMode = mode);
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    if (style.isNull())
        return Acad::eNullObjectId;
    ZENDRY_SET(isLiveTextStyle(style), m_style = style);
}

std::string AcDbAttributeDefinition::tag() const { return utf8ToCp1251(m_tag); }

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const char* tag) { ZENDRY_SET(tag != nullptr, m_tag = cp1251ToUtf8(tag)); }

std::string AcDbAttributeDefinition::prompt() const { return utf8ToCp1251(m_prompt); }

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt)
{
    ZENDRY_SET(prompt != nullptr, m_prompt = cp1251ToUtf8(prompt));
}

std::string AcDbAttribute::tag() const { return utf8ToCp1251(m_tag); }

Acad::ErrorStatus AcDbAttribute::setTag(const char* tag) { ZENDRY_SET(tag != nullptr, m_tag = cp1251ToUtf8(tag)); }

std::string AcDbMText::contents() const { return utf8ToCp1251(m_contents); }

Acad::ErrorStatus AcDbMText::setContents(const char* contents)
{
    ZENDRY_SET(contents != nullptr, m_contents = cp1251ToUtf8(contents));
}

Acad::ErrorStatus AcDbMText::setTextHeight(double h) { ZENDRY_SET(wb::db::isPositiveFinite(h), m_height = h); }

Acad::ErrorStatus AcDbMText::setRotation(double r) { ZENDRY_SET(std::isfinite(r), m_rotation = r); }

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& p)
{
    ZENDRY_SET(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), m_location = p);
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style)
{
    if (style.isNull())
        return Acad::eNullObjectId;
    ZENDRY_SET(isLiveTextStyle(style), m_style = style);
}

std::string AcDbDimension::dimensionText() const { return utf8ToCp1251(m_override); }

Acad::ErrorStatus AcDbDimension::setDimensionText(const char* text)
{
    ZENDRY_SET(text != nullptr, m_override = cp1251ToUtf8(text));
}
