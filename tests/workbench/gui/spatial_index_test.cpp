// The index must find exactly what a look at every box finds, whatever the boxes' sizes, after
// removals and moves, and for boxes that fall outside the square it was laid out over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "workbench/gui/SpatialIndex.h"

using wb::geom::Box;
using wb::gui::SpatialIndex;

namespace {

bool meets(const Box& a, const Box& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

class SpatialIndexTest : public ::testing::Test {
protected:
    Box randomBox()
    {
        std::uniform_real_distribution<double> at(-1000.0, 1000.0);
        // Mostly small boxes, some points, a few spanning most of the field.
        std::uniform_int_distribution<int> kind(0, 9);
        const double x = at(random), y = at(random);
        const int k = kind(random);
        const double size = k == 0 ? 0.0 : k == 9 ? 1500.0 : std::uniform_real_distribution<double>(0.1, 20.0)(random);
        return {{x, y}, {x + size, y + size * 0.5}};
    }

    void expectSameAsBruteForce(const SpatialIndex& index)
    {
        for (int q = 0; q < 200; ++q) {
            const Box region = randomBox();
            std::vector<SpatialIndex::Item> found;
            index.query(region, found);
            const std::set<SpatialIndex::Item> got(found.begin(), found.end());
            ASSERT_EQ(got.size(), found.size()) << "an item was reported twice";
            std::set<SpatialIndex::Item> expected;
            for (const auto& [item, box] : boxes)
                if (meets(box, region))
                    expected.insert(item);
            ASSERT_EQ(got, expected) << "query " << q;
        }
    }

    std::mt19937 random{20240};
    std::map<SpatialIndex::Item, Box> boxes;
};

TEST_F(SpatialIndexTest, QueriesAgreeWithLookingAtEveryBox)
{
    SpatialIndex index;
    index.reset({{-1000.0, -1000.0}, {1000.0, 1000.0}});
    for (SpatialIndex::Item i = 0; i < 3000; ++i) {
        boxes[i] = randomBox();
        index.insert(i, boxes[i]);
    }
    EXPECT_EQ(index.size(), 3000u);
    expectSameAsBruteForce(index);
}

TEST_F(SpatialIndexTest, RemovedAndMovedItemsAreFoundWhereTheyAreNow)
{
    SpatialIndex index;
    index.reset({{-1000.0, -1000.0}, {1000.0, 1000.0}});
    for (SpatialIndex::Item i = 0; i < 2000; ++i) {
        boxes[i] = randomBox();
        index.insert(i, boxes[i]);
    }
    for (SpatialIndex::Item i = 0; i < 2000; i += 3) {
        index.remove(i);
        boxes.erase(i);
    }
    for (SpatialIndex::Item i = 1; i < 2000; i += 3) {
        boxes[i] = randomBox();
        index.insert(i, boxes[i]);  // inserting a held item moves it
    }
    index.remove(0);  // no longer held: nothing happens
    EXPECT_EQ(index.size(), boxes.size());
    EXPECT_FALSE(index.contains(3));
    EXPECT_TRUE(index.contains(4));
    expectSameAsBruteForce(index);
}

TEST_F(SpatialIndexTest, BoxesOutsideTheLaidOutSquareAreStillFound)
{
    SpatialIndex index;
    index.reset({{0.0, 0.0}, {10.0, 10.0}});
    boxes[0] = {{2.0, 2.0}, {3.0, 3.0}};
    boxes[1] = {{500.0, 500.0}, {501.0, 501.0}};
    boxes[2] = {{-50.0, -50.0}, {60.0, 60.0}};
    for (const auto& [item, box] : boxes)
        index.insert(item, box);
    std::vector<SpatialIndex::Item> found;
    index.query({{499.5, 499.5}, {500.5, 500.5}}, found);
    EXPECT_EQ(found, (std::vector<SpatialIndex::Item>{1}));
    found.clear();
    index.query({{-40.0, -40.0}, {-39.0, -39.0}}, found);
    EXPECT_EQ(found, (std::vector<SpatialIndex::Item>{2}));
}

}  // namespace
