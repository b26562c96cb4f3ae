// Selecting at the "Command:" prompt as the host family does: a click on an entity adds it to the
// pick-first set (Shift+click takes it out again); a click on nothing starts a window that the
// next click closes, selecting what lies wholly inside when drawn left to right and what it
// crosses when drawn right to left. Escape drops the window and clears the set.
#pragma once
#include <optional>
#include <vector>

#include "host/dbid.h"

#include "workbench/gui/Graphics.h"

namespace wb::editor {
class PickFirst;
}

namespace wb::gui {

class Scene;

class SelectionClicks {
public:
    SelectionClicks(const Scene& scene, editor::PickFirst& pickFirst) : m_scene(scene), m_pickFirst(pickFirst) {}

    void click(Vec2 world, double aperture, bool removing);
    void escape();
    // A started window, or none.
    std::optional<Vec2> windowStart() const { return m_windowStart; }
    // Drops the window without touching the set (a command starts).
    void dropWindow() { m_windowStart.reset(); }

private:
    void add(const std::vector<AcDbObjectId>& ids, bool removing);

    const Scene& m_scene;
    editor::PickFirst& m_pickFirst;
    std::optional<Vec2> m_windowStart;
};

}  // namespace wb::gui
