// The pick-first set through acedSSGet("I") with the add-on's filter, and the set functions.
#include "editor_fixture.h"

#include "host/acedads.h"
#include "host/acutads.h"
#include "workbench/db/Access.h"
#include "workbench/editor/PickFirst.h"

namespace {

class Selection : public EditorFixture {
protected:
    // The filter the add-on builds: TEXT or MTEXT.
    Selection() : filter(acutBuildList(-4, "<or", RTDXF0, "TEXT", RTDXF0, "MTEXT", -4, "or>", 0)) {}
    ~Selection() override { acutRelRb(filter); }

    std::vector<AcDbObjectId> selected(const resbuf* with)
    {
        ads_name set;
        std::vector<AcDbObjectId> out;
        if (acedSSGet("I", nullptr, nullptr, with, set) != RTNORM)
            return out;
        long length = 0;
        EXPECT_EQ(acedSSLength(set, &length), RTNORM);
        for (long i = 0; i < length; ++i) {
            ads_name name;
            EXPECT_EQ(acedSSName(set, i, name), RTNORM);
            AcDbObjectId id;
            acdbGetObjectId(id, name);
            out.push_back(id);
        }
        EXPECT_EQ(acedSSFree(set), RTNORM);
        return out;
    }

    resbuf* filter;
};

TEST_F(Selection, FilteredPickFirstSetHoldsOnlyWhatPasses)
{
    const AcDbObjectId text = addText(modelSpace(), {0, 0, 0}, "a");
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {1, 1, 0});
    const AcDbObjectId mtext = addMText(modelSpace(), {5, 5, 0}, "b");
    auto* attdef = new AcDbAttributeDefinition;
    wb::db::Access::tag(*attdef) = "TAG";
    const AcDbObjectId definition = addEntity(modelSpace(), attdef);

    host.pickFirst().set({text, line});
    EXPECT_EQ(selected(filter), std::vector<AcDbObjectId>{text});
    host.pickFirst().set({line, mtext, definition, text});
    EXPECT_EQ(selected(filter), (std::vector<AcDbObjectId>{mtext, text}));
    EXPECT_EQ(selected(nullptr).size(), 4u);
}

TEST_F(Selection, NothingPassingMeansNoSet)
{
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {1, 1, 0});
    ads_name set = {7, 7};
    host.pickFirst().set({line});
    EXPECT_EQ(acedSSGet("I", nullptr, nullptr, filter, set), RTERROR);
    host.pickFirst().clear();
    EXPECT_EQ(acedSSGet("I", nullptr, nullptr, filter, set), RTERROR);
    long length = 99;
    EXPECT_EQ(acedSSLength(set, &length), RTERROR);
}

TEST_F(Selection, AFreedSetIsNoSet)
{
    const AcDbObjectId text = addText(modelSpace(), {0, 0, 0}, "a");
    host.pickFirst().set({text});
    ads_name set;
    ASSERT_EQ(acedSSGet("I", nullptr, nullptr, filter, set), RTNORM);
    ads_name name;
    EXPECT_EQ(acedSSName(set, 1, name), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    long length = 0;
    EXPECT_EQ(acedSSLength(set, &length), RTERROR);
    EXPECT_EQ(acedSSName(set, 0, name), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTERROR);
}

TEST_F(Selection, ErasedEntitiesLeaveThePickFirstSet)
{
    const AcDbObjectId text = appendText({0, 0, 0}, "a");
    const AcDbObjectId other = appendText({0, 9, 0}, "b");
    host.pickFirst().set({text, other});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, text, AcDb::kForWrite), Acad::eOk);
    entity->erase(true);
    entity->close();
    EXPECT_EQ(selected(filter), std::vector<AcDbObjectId>{other});
}

TEST_F(Selection, OperatorsNestAndTypesTakeListsAndWildcards)
{
    const AcDbObjectId text = addText(modelSpace(), {0, 0, 0}, "a");
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {1, 1, 0});
    const AcDbObjectId mtext = addMText(modelSpace(), {5, 5, 0}, "b");
    host.pickFirst().set({text, line, mtext});

    resbuf* notText = acutBuildList(-4, "<not", RTDXF0, "TEXT", -4, "not>", 0);
    EXPECT_EQ(selected(notText), (std::vector<AcDbObjectId>{line, mtext}));
    acutRelRb(notText);
    resbuf* list = acutBuildList(RTDXF0, "line,mtext", 0);
    EXPECT_EQ(selected(list), (std::vector<AcDbObjectId>{line, mtext}));
    acutRelRb(list);
    resbuf* wildcard = acutBuildList(RTDXF0, "*TEXT", 0);
    EXPECT_EQ(selected(wildcard), (std::vector<AcDbObjectId>{text, mtext}));
    acutRelRb(wildcard);
    resbuf* unclosed = acutBuildList(-4, "<or", RTDXF0, "TEXT", 0);
    EXPECT_TRUE(selected(unclosed).empty());
    acutRelRb(unclosed);
}

}  // namespace
