// The view of the drawing editor: the centre and height of what is shown, in drawing units, over
// a viewport of a fixed size in pixels (the window's size once there is one), and the views shown
// before, for ZOOM Previous.
#pragma once
#include <functional>
#include <vector>

#include "workbench/geom/Affine.h"
#include "workbench/geom/Box.h"

namespace wb::editor {

// The editor works in the plane of the geometry model.
using geom::Affine2;
using geom::Box;
using geom::Vec2;

struct ViewState {
    Vec2 center{210.0, 148.5};  // the metric sheet, 420 × 297
    double height = 297.0;
};

class View {
public:
    static constexpr int HEADLESS_WIDTH = 800;
    static constexpr int HEADLESS_HEIGHT = 600;
    static constexpr std::size_t PREVIOUS_VIEWS = 10;

    const ViewState& current() const;
    double pixelSize() const { return current().height / m_pixelHeight; }
    // Height over width of the viewport.
    double aspect() const { return m_pixelHeight / m_pixelWidth; }
    void setViewportPixels(int width, int height);

    // Shows a new view; the one shown before is kept for previous().
    void show(const ViewState& view);
    // Shows the window between two corners, fitted to the viewport.
    void showWindow(Vec2 a, Vec2 b);
    bool previous();
    // Starts over with a drawing's view, forgetting the views before.
    void reset(const ViewState& view);
    // The same with a view worked out only once something needs it (a drawing's extents are
    // costly and a session that never shows the view never needs them), given the viewport's
    // shape as it is now.
    void reset(std::function<ViewState(const View& shape)> view);

private:
    mutable ViewState m_current;
    mutable std::function<ViewState(const View&)> m_pending;
    double m_pendingWidth = HEADLESS_WIDTH;
    double m_pendingHeight = HEADLESS_HEIGHT;
    std::vector<ViewState> m_previous;
    double m_pixelWidth = HEADLESS_WIDTH;
    double m_pixelHeight = HEADLESS_HEIGHT;
};

}  // namespace wb::editor
