// acedGetPoint: typed points (absolute, relative, polar), ORTHOMODE with a base point, Enter,
// Escape, and input that is not a point.
#include "editor_fixture.h"

#include "host/acedads.h"
#include "workbench/editor/SystemVariables.h"

namespace {

class PointPrompts : public EditorFixture {
protected:
    int ask(const std::string& typed, const AcGePoint3d* base = nullptr)
    {
        answer({typed});
        ads_point from = {0, 0, 0};
        if (base) {
            from[0] = base->x;
            from[1] = base->y;
            from[2] = base->z;
        }
        ads_point got = {-1, -1, -1};
        const int status = acedGetPoint(base ? from : nullptr, "\nPoint: ", got);
        point = asPnt3d(got);
        return status;
    }
    AcGePoint3d point;
};

TEST_F(PointPrompts, TypedPointsInTheirForms)
{
    ASSERT_EQ(ask("10,20"), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(10, 20, 0));
    ASSERT_EQ(ask("1.5,-2,3"), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(1.5, -2, 3));
    ASSERT_EQ(ask("@1,1"), RTNORM);  // from the last point
    EXPECT_EQ(point, AcGePoint3d(2.5, -1, 3));
    ASSERT_EQ(ask("@10<90"), RTNORM);
    EXPECT_NEAR(point.x, 2.5, 1e-12);
    EXPECT_NEAR(point.y, 9, 1e-12);
}

TEST_F(PointPrompts, OrthomodeBringsThePointOntoTheNearerAxisOfTheBase)
{
    const AcGePoint3d base(10, 10, 0);
    host.variables().set("ORTHOMODE", 1);
    ASSERT_EQ(ask("30,14", &base), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(30, 10, 0));
    ASSERT_EQ(ask("7,-20", &base), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(10, -20, 0));
    // Without a base point there is no axis to keep to.
    ASSERT_EQ(ask("30,14"), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(30, 14, 0));
    host.variables().set("ORTHOMODE", 0);
    ASSERT_EQ(ask("30,14", &base), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(30, 14, 0));
}

TEST_F(PointPrompts, EnterEscapeAndWhatIsNoPoint)
{
    EXPECT_EQ(ask(""), RTNONE);
    EXPECT_EQ(ask("<esc>"), RTCAN);
    answer({"somewhere", "1,2,3,4", "5,6"});
    ads_point got;
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", got), RTNORM);
    EXPECT_EQ(asPnt3d(got), AcGePoint3d(5, 6, 0));
    EXPECT_EQ(transcript,
              "Point: \nPoint: *Cancel*"
              "\nPoint: somewhere\nPoint or option keyword required."
              "\nPoint: 1,2,3,4\nPoint or option keyword required.\nPoint: 5,6");
}

}  // namespace
