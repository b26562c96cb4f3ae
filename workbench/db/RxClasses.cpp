#include <cstring>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Classes.h"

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
        AcDbSymbolTable::desc(), AcDbSymbolTableRecord::desc(), AcDbBlockTable::desc(),
        AcDbBlockTableRecord::desc(), AcDbTextStyleTable::desc(), AcDbTextStyleTableRecord::desc(),
    };
    return classes;
}

}  // namespace wb::db
