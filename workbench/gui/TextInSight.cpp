#include "workbench/gui/TextInSight.h"

#include <cmath>
#include <vector>

namespace wb::gui {
namespace {

// Room kept between the text and the edge of the free area, in pixels.
constexpr double ROOM = 16.0;

// The least move along one axis that brings [low, high] into [from, to]; centred when it is
// longer than the room there is.
double shiftInto(double low, double high, double from, double to)
{
    if (high - low > to - from)
        return (from + to) / 2.0 - (low + high) / 2.0;
    if (low < from)
        return from - low;
    if (high > to)
        return to - high;
    return 0.0;
}

}  // namespace

std::optional<editor::Vec2> centreShowing(const ViewMapping& mapping, const QRect& view, const QRect& cover,
                                          const editor::Box& text)
{
    const QRectF area = QRectF(view).adjusted(ROOM, ROOM, -ROOM, -ROOM);
    const QRectF box = mapping.boxToScreen(text);
    const QRectF covered = QRectF(cover).intersected(QRectF(view));
    const bool clear = covered.isEmpty() || !covered.intersects(box);
    if (area.contains(box) && clear)
        return std::nullopt;

    // The free areas: the whole view, or its parts beside, above and below the panel.
    std::vector<QRectF> free;
    if (covered.isEmpty()) {
        free.push_back(area);
    } else {
        free.push_back(QRectF(QPointF(area.left(), area.top()), QPointF(covered.left() - ROOM, area.bottom())));
        free.push_back(QRectF(QPointF(covered.right() + ROOM, area.top()), QPointF(area.right(), area.bottom())));
        free.push_back(QRectF(QPointF(area.left(), area.top()), QPointF(area.right(), covered.top() - ROOM)));
        free.push_back(QRectF(QPointF(area.left(), covered.bottom() + ROOM), QPointF(area.right(), area.bottom())));
    }
    // Of the areas the text fits in, the one it moves least to reach; else the largest.
    std::optional<QPointF> best;
    double bestMove = 0.0, largest = -1.0;
    QPointF largestShift;
    for (const QRectF& room : free) {
        if (room.width() <= 0.0 || room.height() <= 0.0)
            continue;
        const QPointF shift(shiftInto(box.left(), box.right(), room.left(), room.right()),
                            shiftInto(box.top(), box.bottom(), room.top(), room.bottom()));
        if (box.width() <= room.width() && box.height() <= room.height()) {
            const double move = std::hypot(shift.x(), shift.y());
            if (!best || move < bestMove) {
                best = shift;
                bestMove = move;
            }
        }
        if (room.width() * room.height() > largest) {
            largest = room.width() * room.height();
            largestShift = shift;
        }
    }
    if (!best && largest < 0.0)
        return std::nullopt;
    const QPointF shift = best ? *best : largestShift;
    // The text moves by `shift` on the screen: the view's centre the other way.
    return editor::Vec2{mapping.center.x - shift.x() / mapping.scale, mapping.center.y + shift.y() / mapping.scale};
}

}  // namespace wb::gui
