// COPY, ROTATE, SCALE and MIRROR on a selection: where the entities (or their copies) end up,
// what is refused and said, and that U takes each command back whole.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics_fixture.h"
#include "workbench/db/Entities.h"

namespace {

class PlacementCommandsTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        line = addLine(modelSpace(), {1, 0, 0}, {3, 0, 0});
        circle = addEntity(modelSpace(), new AcDbCircle({2, 2, 0}, 1));
    }
    std::vector<const AcDbEntity*> live()
    {
        std::vector<const AcDbEntity*> out;
        for (AcDbObjectId id : wb::db::impl(drawing()).entitiesOf(modelSpace()))
            if (const auto* entity = AcDbEntity::cast(wb::db::impl(drawing()).peek(id)); entity && !wb::db::impl(drawing()).isErased(id))
                out.push_back(entity);
        return out;
    }
    // Start and end of each live line, centre and radius of each live circle, in drawing order.
    std::vector<std::vector<double>> shapes()
    {
        std::vector<std::vector<double>> out;
        const auto r = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
        for (const AcDbEntity* entity : live()) {
            if (const auto* l = AcDbLine::cast(entity))
                out.push_back({r(l->startPoint().x), r(l->startPoint().y), r(l->endPoint().x), r(l->endPoint().y)});
            else if (const auto* c = AcDbCircle::cast(entity))
                out.push_back({r(c->center().x), r(c->center().y), r(c->radius())});
        }
        return out;
    }

    AcDbObjectId line, circle;
};

using Shapes = std::vector<std::vector<double>>;

TEST_F(PlacementCommandsTest, EachCommandPlacesTheSelectionAndUTakesItBack)
{
    struct Case {
        const char* command;
        std::deque<std::string> answers;
        Shapes after;
    };
    const Shapes before = {{1, 0, 3, 0}, {2, 2, 1}};
    const Case cases[] = {
        {"COPY", {"ALL", "", "0,0", "10,0", ""}, {{1, 0, 3, 0}, {2, 2, 1}, {11, 0, 13, 0}, {12, 2, 1}}},
        {"COPY", {"ALL", "", "0,0", "10,0", "20,0", "U", "0,10", ""},
         {{1, 0, 3, 0}, {2, 2, 1}, {11, 0, 13, 0}, {12, 2, 1}, {1, 10, 3, 10}, {2, 12, 1}}},
        {"COPY", {"ALL", "", "5,5", ""}, {{1, 0, 3, 0}, {2, 2, 1}, {6, 5, 8, 5}, {7, 7, 1}}},
        {"COPY", {"ALL", "", "D", "0,-1"}, {{1, 0, 3, 0}, {2, 2, 1}, {1, -1, 3, -1}, {2, 1, 1}}},
        {"ROTATE", {"ALL", "", "1,0", "90"}, {{1, 0, 1, 2}, {-1, 1, 1}}},
        {"ROTATE", {"ALL", "", "1,0", "1,-5"}, {{1, 0, 1, -2}, {3, -1, 1}}},  // the angle shown by a point
        {"ROTATE", {"ALL", "", "0,0", "C", "180"}, {{1, 0, 3, 0}, {2, 2, 1}, {-1, 0, -3, 0}, {-2, -2, 1}}},
        {"SCALE", {"ALL", "", "1,0", "2"}, {{1, 0, 5, 0}, {3, 4, 2}}},
        {"SCALE", {"ALL", "", "0,0", "C", "0.5"}, {{1, 0, 3, 0}, {2, 2, 1}, {0.5, 0, 1.5, 0}, {1, 1, 0.5}}},
        {"MIRROR", {"ALL", "", "0,0", "0,1", ""}, {{1, 0, 3, 0}, {2, 2, 1}, {-1, 0, -3, 0}, {-2, 2, 1}}},
        {"MIRROR", {"ALL", "", "0,0", "1,0", "Y"}, {{1, 0, 3, 0}, {2, -2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.answers.back());
        type(c.command, c.answers);
        EXPECT_EQ(shapes(), c.after);
        type("U");
        EXPECT_EQ(shapes(), before) << "U takes the whole command back";
    }
}

TEST_F(PlacementCommandsTest, WhatTheDatabaseKeepsOnlyAsReadIsNamedAndLeftAlone)
{
    auto* face = new wb::db::ForeignEntity("3DFACE");
    face->points() = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    addEntity(modelSpace(), face);
    struct Case {
        const char* command;
        std::deque<std::string> answers;
        const char* said;
    };
    const Case cases[] = {
        {"COPY", {"ALL", "", "0,0", "10,0", ""}, "1 not copied: 3DFACE cannot be copied (kept as the file has it)."},
        {"ROTATE", {"ALL", "", "0,0", "90"}, "1 not rotated: 3DFACE cannot be rotated (kept as the file has it)."},
        {"SCALE", {"ALL", "", "0,0", "2"}, "1 not scaled: 3DFACE cannot be scaled (kept as the file has it)."},
        {"MIRROR", {"ALL", "", "0,0", "0,1", ""}, "1 not mirrored: 3DFACE cannot be mirrored (kept as the file has it)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        transcript.clear();
        type(c.command, c.answers);
        EXPECT_NE(transcript.find(c.said), std::string::npos) << transcript;
        EXPECT_EQ(face->points()[1], AcGePoint3d(1, 0, 0));
        EXPECT_EQ(live().size(), std::string(c.command) == "COPY" || std::string(c.command) == "MIRROR" ? 5u : 3u)
            << "the others were placed, no copy of the face was made";
        type("U");
    }
}

}  // namespace
