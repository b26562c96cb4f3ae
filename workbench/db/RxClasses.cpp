#include <cstring>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Classes.h"
#include "workbench/db/Entities.h"

AcRxClass::AcRxClass(const char* name, AcRxClass* parent, const char* dxfName)
    : m_name(name), m_parent(parent), m_dxfName(dxfName)
{
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c; c = c->m_parent)
        if (c == other)
            return true;
    return false;
}

bool AcRxObject::isKindOf(const AcRxClass* cls) const
{
    const AcRxClass* mine = isA();
    return cls && mine && mine->isDerivedFrom(cls);
}

AcRxClass* AcRxObject::desc()
{
    static AcRxClass cls("AcRxObject", nullptr);
    return &cls;
}
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

AcRxClass* AcRxClass::desc()
{
    static AcRxClass cls("AcRxClass", AcRxObject::desc());
    return &cls;
}
AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

AcRxClass* AcRxDictionary::desc()
{
    static AcRxClass cls("AcRxDictionary", AcRxObject::desc());
    return &cls;
}
AcRxClass* AcRxDictionary::isA() const { return AcRxDictionary::desc(); }

// desc(), isA() and clone() of a database class.
#define ZENDRY_DB_DEFINE_MEMBERS(CLASS, PARENT, DXF)     \
    AcRxClass* CLASS::desc()                             \
    {                                                    \
        static AcRxClass cls(#CLASS, PARENT::desc(), DXF); \
        return &cls;                                     \
    }                                                    \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); } \
    AcDbObject* CLASS::clone() const { return new CLASS(*this); }

ZENDRY_DB_DEFINE_MEMBERS(AcDbObject, AcRxObject, "")
ZENDRY_DB_DEFINE_MEMBERS(AcDbEntity, AcDbObject, "")
ZENDRY_DB_DEFINE_MEMBERS(AcDbText, AcDbEntity, "TEXT")
ZENDRY_DB_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, "ATTDEF")
ZENDRY_DB_DEFINE_MEMBERS(AcDbAttribute, AcDbText, "ATTRIB")
ZENDRY_DB_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT")
ZENDRY_DB_DEFINE_MEMBERS(AcDbMText, AcDbEntity, "MTEXT")
ZENDRY_DB_DEFINE_MEMBERS(AcDbDimension, AcDbEntity, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, "DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbArcDimension, AcDbDimension, "ARC_DIMENSION")
ZENDRY_DB_DEFINE_MEMBERS(AcDbRadialDimensionLarge, AcDbDimension, "LARGE_RADIAL_DIMENSION")
AcRxClass* AcDbCurve::desc()
{
    static AcRxClass cls("AcDbCurve", AcDbEntity::desc());
    return &cls;
}
AcRxClass* AcDbCurve::isA() const { return AcDbCurve::desc(); }
ZENDRY_DB_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, "CIRCLE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbArc, AcDbCurve, "ARC")
ZENDRY_DB_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, "ELLIPSE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, "SPLINE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")
ZENDRY_DB_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, "POLYLINE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbLeader, AcDbCurve, "LEADER")
ZENDRY_DB_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, "POINT")
ZENDRY_DB_DEFINE_MEMBERS(AcDbTrace, AcDbEntity, "TRACE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbSolid, AcDbTrace, "SOLID")
ZENDRY_DB_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, "HATCH")
ZENDRY_DB_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, "TABLE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, "")
ZENDRY_DB_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, "TABLE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")
ZENDRY_DB_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, "TABLE")
ZENDRY_DB_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE")

namespace wb::db {

const std::vector<AcRxClass*>& databaseClasses()
{
    static const std::vector<AcRxClass*> classes = {
        AcRxObject::desc(), AcRxClass::desc(), AcRxDictionary::desc(), AcDbObject::desc(),
        AcDbEntity::desc(), AcDbText::desc(), AcDbAttributeDefinition::desc(), AcDbAttribute::desc(),
        AcDbBlockReference::desc(), AcDbMText::desc(), AcDbDimension::desc(),
        AcDbRotatedDimension::desc(), AcDbAlignedDimension::desc(), AcDb2LineAngularDimension::desc(),
        AcDb3PointAngularDimension::desc(), AcDbRadialDimension::desc(), AcDbDiametricDimension::desc(),
        AcDbOrdinateDimension::desc(), AcDbArcDimension::desc(), AcDbRadialDimensionLarge::desc(),
        AcDbCurve::desc(), AcDbLine::desc(), AcDbCircle::desc(), AcDbArc::desc(), AcDbEllipse::desc(),
        AcDbSpline::desc(), AcDbPolyline::desc(), AcDb2dPolyline::desc(), AcDbLeader::desc(), AcDbPoint::desc(),
        AcDbTrace::desc(), AcDbSolid::desc(), AcDbHatch::desc(),
        AcDbSymbolTable::desc(), AcDbSymbolTableRecord::desc(), AcDbBlockTable::desc(),
        AcDbBlockTableRecord::desc(), AcDbTextStyleTable::desc(), AcDbTextStyleTableRecord::desc(),
    };
    return classes;
}

}  // namespace wb::db
