#include "workbench/render/ViewWindow.h"

#include <algorithm>

namespace wb::render {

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
