// An axis-parallel box in y-up coordinates (drawing or text units), empty until a point is added.
#pragma once
#include <QPointF>
#include <algorithm>

namespace wb::render {

struct Box {
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    bool empty = true;

    void add(const QPointF& p)
    {
        if (empty) {
            left = right = p.x();
            bottom = top = p.y();
            empty = false;
            return;
        }
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    void add(const Box& other)
    {
        if (other.empty)
            return;
        add(QPointF(other.left, other.bottom));
        add(QPointF(other.right, other.top));
    }
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

}  // namespace wb::render
