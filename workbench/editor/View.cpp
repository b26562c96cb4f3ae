/*
 * Holds the current view, a bounded stack of earlier ones and at most one deferred view, which is
 * worked out on the first read of the current view. Restoring or resetting to a given view
 * discards the deferred one.
 */
#include "workbench/editor/View.h"

#include <algorithm>

namespace wb::editor {

const ViewState& View::current() const
{
    if (m_pending) {
        // The callback gets a copy with the captured pixel size and no deferred view, so reading
        // the current view from it cannot recurse.
        View shape;
        shape.m_current = m_current;
        shape.m_pixelWidth = m_pendingWidth;
        shape.m_pixelHeight = m_pendingHeight;
        const auto pending = std::move(m_pending);
        m_pending = nullptr;
        m_current = pending(shape);
    }
    return m_current;
}

void View::setViewportPixels(int width, int height)
{
    if (width > 0 && height > 0) {
        m_pixelWidth = width;
        m_pixelHeight = height;
    }
}

void View::show(const ViewState& view)
{
    // current() settles a deferred view first; left pending, it would later overwrite the new one.
    m_previous.push_back(current());
    if (m_previous.size() > PREVIOUS_VIEWS)
        m_previous.erase(m_previous.begin());
    m_current = view;
}

void View::showWindow(Vec2 a, Vec2 b)
{
    const double width = std::fabs(b.x - a.x);
    const double height = std::fabs(b.y - a.y);
    // At aspect 0.75 a 400 by 100 window needs height max(100, 300) = 300. Coinciding corners keep
    // the current height.
    const double fitted = std::max(height, width * aspect());
    show(ViewState{{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}, fitted > 0.0 ? fitted : current().height});
}

bool View::previous()
{
    if (m_previous.empty())
        return false;
    m_pending = nullptr;
    m_current = m_previous.back();
    m_previous.pop_back();
    return true;
}

void View::reset(const ViewState& view)
{
    m_pending = nullptr;
    m_current = view;
    m_previous.clear();
}

void View::reset(std::function<ViewState(const View& shape)> view)
{
    m_pending = std::move(view);
    m_pendingWidth = m_pixelWidth;
    m_pendingHeight = m_pixelHeight;
    m_previous.clear();
}

}  // namespace wb::editor
