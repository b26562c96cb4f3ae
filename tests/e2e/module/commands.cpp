#include "host/acedads.h"
#include "host/acutads.h"
#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "test_module.h"

namespace {

void append(AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getSymbolTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt("*Model_Space", space, AcDb::kForWrite);
    if (space->appendAcDbEntity(entity) == Acad::eOk)
        entity->close();
    else
        delete entity;
    space->close();
    table->close();
}

}  // namespace

void MakeTextCommand()
{
    ads_point at;
    if (acedGetPoint(nullptr, "\nText position: ", at) != RTNORM)
        return;
    // "Привет" in Windows-1251, as the add-on writes text.
    append(new AcDbText(asPnt3d(at), "\xCF\xF0\xE8\xE2\xE5\xF2", AcDbObjectId::kNull, 0.0, 0.0));
    auto* note = new AcDbMText;
    note->setContents("first\\Psecond");
    note->setLocation(AcGePoint3d(at[0], at[1] + 10.0, at[2]));
    note->setTextHeight(5.0);
    append(note);
    acutPrintf("\nMade 2 objects.");
}

void CountSelectionCommand()
{
    resbuf* filter = acutBuildList(-4, "<or", RTDXF0, "TEXT", RTDXF0, "MTEXT", -4, "or>", 0);
    ads_name set;
    long length = 0;
    if (acedSSGet("I", nullptr, nullptr, filter, set) == RTNORM) {
        acedSSLength(set, &length);
        acedSSFree(set);
    }
    acutRelRb(filter);
    acutPrintf("\nSelected: %ld", length);
}
