// An entity appended to a drawing's model space (or another space) as a program does it: the
// block table read, the space's record opened for write, every object closed again; each step
// expected to succeed.
#pragma once
#include <gtest/gtest.h>

#include "host/dbsymtb.h"

inline AcDbObjectId appendToSpace(AcDbDatabase& db, AcDbEntity* entity, const char* space)
{
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(table->getAt(space, record, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    record->close();
    table->close();
    return id;
}

inline AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity)
{
    return appendToSpace(db, entity, "*Model_Space");
}
