#include "workbench/render/ViewWindow.h"

#include <algorithm>

namespace wb::render {

QTransform fitWindow(const Box& window, const QSize& size)
{
    const double width = std::max(window.width(), 1e-9);
    const double height = std::max(window.height(), 1e-9);
    const double scale = std::min(size.width() / width, size.height() / height);
    const double centreX = (window.left + window.right) / 2.0;
    const double centreY = (window.bottom + window.top) / 2.0;
    QTransform transform;
    transform.translate(size.width() / 2.0, size.height() / 2.0);
    transform.scale(scale, -scale);
    transform.translate(-centreX, -centreY);
    return transform;
}

Box windowAround(const Box& extents)
{
    Box window;
    if (extents.empty) {
        window.add(QPointF(-0.5, -0.5));
        window.add(QPointF(0.5, 0.5));
        return window;
    }
    const double margin = std::max({extents.width(), extents.height(), 1e-6}) * 0.02;
    window.add(QPointF(extents.left - margin, extents.bottom - margin));
    window.add(QPointF(extents.right + margin, extents.top + margin));
    return window;
}

}  // namespace wb::render
