// An entity appended to a drawing's model space as a program does it: the block table read,
// *Model_Space opened for write, every object closed again; each step expected to succeed.
#pragma once
#include <gtest/gtest.h>

#include "host/dbsymtb.h"

inline AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(table->getAt("*Model_Space", space, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    table->close();
    return id;
}
