// Where the view moves so that the text being written is seen: a view of 800×600 pixels at 10
// pixels a unit centred on 0,0 (so x -40…40, y -30…30), a panel over its middle right.
#include <gtest/gtest.h>

#include <cmath>

#include "workbench/gui/TextInSight.h"

namespace {

using wb::editor::Box;
using wb::gui::ViewMapping;

const ViewMapping VIEW{{0.0, 0.0}, 10.0, QSize(800, 600)};
const QRect WHOLE(0, 0, 800, 600);
const QRect PANEL(300, 200, 400, 200);  // x 300…699, y 200…399 on the screen

bool inSight(const ViewMapping& mapping, const QRect& cover, const Box& text)
{
    const QRectF box = mapping.boxToScreen(text);
    return QRectF(WHOLE).contains(box) && !QRectF(cover).intersects(box);
}

struct Case {
    const char* what;
    QRect cover;
    Box text;
    double move;  // pixels the text moves on the screen; 0: the view stays
};

TEST(TextInSight, TheViewMovesOnlyAsFarAsBringsTheTextIntoTheFreeRoom)
{
    // The free room keeps 16 pixels from the view's edges and the panel's.
    const Case cases[] = {
        {"in sight, no panel", {}, {{-10, 0}, {0, 2}}, 0.0},
        {"in sight beside the panel", PANEL, {{-30, 0}, {-20, 2}}, 0.0},
        {"under the panel: above it is nearest", PANEL, {{0, 0}, {10, 2}}, 116.0},
        {"below the view", {}, {{-10, -40}, {0, -38}}, 116.0},
        {"below the view, in the panel's column: below the panel", PANEL, {{5, -40}, {15, -38}}, 116.0},
        {"right of the view", {}, {{45, 0}, {55, 2}}, 166.0},
        {"on the view's edge", {}, {{-10, -30}, {0, -28}}, 16.0},
    };
    for (const Case& c : cases) {
        const auto centre = wb::gui::centreShowing(VIEW, WHOLE, c.cover, c.text);
        ASSERT_EQ(centre.has_value(), c.move > 0.0) << c.what;
        if (!centre)
            continue;
        const ViewMapping moved{*centre, VIEW.scale, VIEW.size};
        EXPECT_TRUE(inSight(moved, c.cover, c.text)) << c.what;
        const QPointF shift = moved.boxToScreen(c.text).center() - VIEW.boxToScreen(c.text).center();
        EXPECT_NEAR(std::hypot(shift.x(), shift.y()), c.move, 1e-6) << c.what;
    }
}

TEST(TextInSight, AWideTextIsCentredInTheRoomItDoesNotFit)
{
    const Box wide{{-100, -50}, {100, -48}};
    const auto centre = wb::gui::centreShowing(VIEW, WHOLE, {}, wide);
    ASSERT_TRUE(centre);
    EXPECT_DOUBLE_EQ(centre->x, 0.0);
    const QRectF after = ViewMapping{*centre, VIEW.scale, VIEW.size}.boxToScreen(wide);
    EXPECT_GE(after.top(), 0.0) << "its line is in the view";
    EXPECT_LE(after.bottom(), 600.0);
}

}  // namespace
