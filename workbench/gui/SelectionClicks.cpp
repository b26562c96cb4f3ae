#include "workbench/gui/SelectionClicks.h"

#include <algorithm>

#include "workbench/editor/PickFirst.h"
#include "workbench/gui/Scene.h"

namespace wb::gui {

void SelectionClicks::add(const std::vector<AcDbObjectId>& ids, bool removing)
{
    std::vector<AcDbObjectId> set = m_pickFirst.entities();
    for (AcDbObjectId id : ids) {
        const auto found = std::find(set.begin(), set.end(), id);
        if (removing && found != set.end())
            set.erase(found);
        else if (!removing && found == set.end())
            set.push_back(id);
    }
    m_pickFirst.set(std::move(set));
}

void SelectionClicks::click(Vec2 world, double aperture, bool removing)
{
    if (m_windowStart) {
        const Vec2 from = *m_windowStart;
        m_windowStart.reset();
        const Box window{{std::min(from.x, world.x), std::min(from.y, world.y)},
                         {std::max(from.x, world.x), std::max(from.y, world.y)}};
        add(m_scene.selectIn(window, world.x < from.x), removing);
        return;
    }
    if (const AcDbObjectId hit = m_scene.topmostAt(world, aperture); hit.isValid()) {
        add({hit}, removing);
        return;
    }
    m_windowStart = world;
}

void SelectionClicks::escape()
{
    m_windowStart.reset();
    m_pickFirst.clear();
}

}  // namespace wb::gui
