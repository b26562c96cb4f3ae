// A new metric drawing made the working database, with helpers to add texts to model space.
#pragma once
#include <gtest/gtest.h>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/DatabaseImpl.h"

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    AcDbObjectId appendToModelSpace(AcDbEntity* entity) { return ::appendToModelSpace(db, entity); }

    AcDbObjectId addText(const char* text, double height = 0.0)
    {
        return appendToModelSpace(new AcDbText(AcGePoint3d(1, 2, 0), text, AcDbObjectId::kNull, height, 0.0));
    }

    AcDbDatabase db;
};
