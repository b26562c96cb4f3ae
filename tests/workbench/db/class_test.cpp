/*
 * Creates one object of each entity or record class on the stack, outside a drawing, and checks
 * the class descriptors. The checks cover the reported class name, the descent seen by isKindOf,
 * and cast, which relies on that descent.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/ForeignEntity.h"

TEST(Classes, HierarchyTheAddOnReliesOn)
{
    AcDbAttributeDefinition attdef;
    AcDbAttribute attrib;
    AcDbMText mtext;
    AcDbRotatedDimension dim;
    AcDbTextStyleTableRecord style;
    AcDbLine line;
    AcDbSolid solid;
    wb::db::ForeignEntity face("3DFACE");

    EXPECT_STREQ(attdef.isA()->name(), "AcDbAttributeDefinition");
    EXPECT_STREQ(attrib.isA()->name(), "AcDbAttribute");
    EXPECT_STREQ(mtext.isA()->name(), "AcDbMText");
    EXPECT_STREQ(AcDbText().isA()->name(), "AcDbText");
    EXPECT_STREQ(line.isA()->name(), "AcDbLine");
    EXPECT_STREQ(face.isA()->name(), "AcDbFace");

    EXPECT_TRUE(attdef.isKindOf(AcDbText::desc()));
    EXPECT_TRUE(attrib.isKindOf(AcDbText::desc()));
    // MText sits beside AcDbText rather than under it, so code that casts to AcDbText passes over
    // it, while attributes and their definitions are accepted.
    EXPECT_FALSE(mtext.isKindOf(AcDbText::desc()));
    EXPECT_TRUE(dim.isKindOf(AcDbDimension::desc()));
    EXPECT_FALSE(dim.isKindOf(AcDbText::desc()));
    EXPECT_TRUE(style.isKindOf(AcDbSymbolTableRecord::desc()));
    EXPECT_TRUE(line.isKindOf(AcDbCurve::desc()));
    EXPECT_TRUE(line.isKindOf(AcDbEntity::desc()));
    EXPECT_FALSE(line.isKindOf(AcDbText::desc()));
    EXPECT_TRUE(solid.isKindOf(AcDbTrace::desc()));
    EXPECT_FALSE(solid.isKindOf(AcDbCurve::desc()));
    EXPECT_TRUE(face.isKindOf(AcDbEntity::desc()));
    EXPECT_EQ(AcDbText::cast(&mtext), nullptr);
    EXPECT_EQ(AcDbText::cast(&attrib), &attrib);
    // The descriptor found by DXF name must be the very one the object reports, since the two are
    // compared directly.
    EXPECT_EQ(wb::db::ForeignEntity::classFor("3DFACE"), face.isA());
}
