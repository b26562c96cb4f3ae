// CIRCLE, ARC, POINT and RECTANG as a draughtsman types them: each way of giving the shape, the
// answers refused on the way, and that U takes the command back whole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics_fixture.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/SystemVariables.h"

namespace {

class ShapeCommandsTest : public GraphicsFixture {
protected:
    template <typename T>
    std::vector<const T*> live()
    {
        std::vector<const T*> out;
        for (AcDbObjectId id : wb::db::impl(drawing()).entitiesOf(modelSpace()))
            if (const T* entity = T::cast(wb::db::impl(drawing()).peek(id)); entity && !wb::db::impl(drawing()).isErased(id))
                out.push_back(entity);
        return out;
    }
    // Runs the command, expects one entity of T from it, and that U takes it back.
    template <typename T>
    const T* drawnBy(const std::string& command, std::deque<std::string> answers)
    {
        const std::size_t before = live<T>().size();
        type(command, std::move(answers));
        const auto after = live<T>();
        if (after.size() != before + 1)
            return nullptr;
        return after.back();
    }
    void expectUndone()
    {
        type("U");
        EXPECT_TRUE(live<AcDbEntity>().empty()) << "U takes the whole command back";
    }
};

constexpr double PI = std::numbers::pi;

TEST_F(ShapeCommandsTest, CircleByCentreRadiusDiameterTwoAndThreePoints)
{
    struct Case {
        std::deque<std::string> answers;
        double x, y, radius;
        const char* said;  // a refusal on the way, when the case has one
    };
    const Case cases[] = {
        {{"10,10", "5"}, 10, 10, 5, nullptr},
        {{"10,10", "13,14"}, 10, 10, 5, nullptr},  // radius shown by a point
        {{"0,0", "D", "8"}, 0, 0, 4, nullptr},
        {{"0,0", "0", "abc", "2"}, 0, 0, 2, "Value must be positive and nonzero."},
        {{"2P", "0,0", "6,8"}, 3, 4, 5, nullptr},
        {{"2P", "1,1", "1,1", "1,3"}, 1, 2, 1, "The two end points must differ."},
        {{"3P", "0,0", "2,2", "4,0"}, 2, 0, 2, nullptr},
        {{"3P", "0,0", "1,1", "2,2", "0,2"}, 0, 1, 1, "The three points lie on one line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front() + " " + c.answers.back());
        transcript.clear();
        const AcDbCircle* circle = drawnBy<AcDbCircle>("CIRCLE", c.answers);
        ASSERT_NE(circle, nullptr);
        EXPECT_NEAR(circle->center().x, c.x, 1e-9);
        EXPECT_NEAR(circle->center().y, c.y, 1e-9);
        EXPECT_NEAR(circle->radius(), c.radius, 1e-9);
        if (c.said) {
            EXPECT_NE(transcript.find(c.said), std::string::npos);
        }
        expectUndone();
    }
    EXPECT_NE(transcript.find("Specify center point for circle or [3P/2P]: "), std::string::npos);
}

TEST_F(ShapeCommandsTest, ArcByThreePointsAndByItsCentreRunsCounterClockwise)
{
    struct Case {
        std::deque<std::string> answers;
        double x, y, radius, start, end;
    };
    const Case cases[] = {
        {{"10,0", "5,5", "0,0"}, 5, 0, 5, 0, PI},        // counter-clockwise as given
        {{"0,0", "5,5", "10,0"}, 5, 0, 5, 0, PI},        // clockwise: kept from the end point
        {{"0,0", "5,-5", "10,0"}, 5, 0, 5, PI, 0},       // below, counter-clockwise
        {{"C", "0,0", "5,0", "0,7"}, 0, 0, 5, 0, PI / 2}, // end point gives the direction only
        {{"5,0", "C", "0,0", "-3,0"}, 0, 0, 5, 0, PI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front() + " " + c.answers.back());
        const AcDbArc* arc = drawnBy<AcDbArc>("ARC", c.answers);
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->center().x, c.x, 1e-9);
        EXPECT_NEAR(arc->center().y, c.y, 1e-9);
        EXPECT_NEAR(arc->radius(), c.radius, 1e-9);
        EXPECT_NEAR(std::remainder(arc->startAngle() - c.start, 2 * PI), 0.0, 1e-9);
        EXPECT_NEAR(std::remainder(arc->endAngle() - c.end, 2 * PI), 0.0, 1e-9);
        expectUndone();
    }
    type("ARC", {"0,0", "1,1", "2,2", "<esc>"});
    EXPECT_NE(transcript.find("The three points lie on one line: no arc passes through them."), std::string::npos);
    EXPECT_TRUE(live<AcDbArc>().empty());
}

TEST_F(ShapeCommandsTest, RectangFromCornersOrDimensionsWithAWidth)
{
    struct Case {
        std::deque<std::string> answers;
        std::vector<std::pair<double, double>> corners;
        double width;
    };
    const Case cases[] = {
        {{"0,0", "20,10"}, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 0},
        {{"W", "0.5", "0,0", "D", "20", "10", "-1,-1"}, {{0, 0}, {-20, 0}, {-20, -10}, {0, -10}}, 0.5},
        {{"0,0", "5,0", "5,5"}, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 0},  // a flat one is asked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back());
        const AcDbPolyline* rectangle = drawnBy<AcDbPolyline>("RECTANG", c.answers);
        ASSERT_NE(rectangle, nullptr);
        EXPECT_TRUE(rectangle->isClosed());
        ASSERT_EQ(rectangle->vertices().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(rectangle->vertices()[i].point.x, c.corners[i].first, 1e-9) << i;
            EXPECT_NEAR(rectangle->vertices()[i].point.y, c.corners[i].second, 1e-9) << i;
            EXPECT_EQ(rectangle->vertices()[i].startWidth, c.width);
        }
        expectUndone();
    }
    EXPECT_NE(transcript.find("The corners must differ in both directions."), std::string::npos);
}

TEST_F(ShapeCommandsTest, PointsAndCornersAreInTheUcs)
{
    host.variables().put("UCSORG", AcGePoint3d(100, 200, 0));
    const AcDbPoint* point = drawnBy<AcDbPoint>("POINT", {"3,4"});
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->position(), AcGePoint3d(103, 204, 0));
    const AcDbCircle* circle = drawnBy<AcDbCircle>("CIRCLE", {"0,0", "1"});
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->center(), AcGePoint3d(100, 200, 0));
    const AcDbPolyline* rectangle = drawnBy<AcDbPolyline>("RECTANG", {"0,0", "1,1"});
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->vertices()[2].point, AcGePoint3d(101, 201, 0));
}

}  // namespace
