// Where the world is on the screen: the view's centre in world units, its scale in pixels per
// unit and the size of the viewport in pixels. Screen y grows downwards, world y upwards.
#pragma once
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "workbench/editor/View.h"

namespace wb::gui {

struct ViewMapping {
    editor::Vec2 center;
    double scale = 1.0;
    QSize size;

    QPointF toScreen(editor::Vec2 p) const
    {
        return {size.width() / 2.0 + (p.x - center.x) * scale, size.height() / 2.0 - (p.y - center.y) * scale};
    }
    editor::Vec2 toWorld(QPointF q) const
    {
        return {center.x + (q.x() - size.width() / 2.0) / scale, center.y - (q.y() - size.height() / 2.0) / scale};
    }
    editor::Box rectToWorld(const QRectF& r) const
    {
        const editor::Vec2 a = toWorld(r.topLeft()), b = toWorld(r.bottomRight());
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    QRectF boxToScreen(const editor::Box& b) const
    {
        return QRectF(toScreen(editor::Vec2{b.min.x, b.max.y}), toScreen(editor::Vec2{b.max.x, b.min.y}));
    }
    // World → screen as a plane map, to compose with the placement of a text.
    editor::Affine2 worldToScreen() const
    {
        return {scale, 0.0, 0.0, -scale, size.width() / 2.0 - center.x * scale, size.height() / 2.0 + center.y * scale};
    }
    bool operator==(const ViewMapping& o) const
    {
        return center.x == o.center.x && center.y == o.center.y && scale == o.scale && size == o.size;
    }
};

}  // namespace wb::gui
