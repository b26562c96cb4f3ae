// The pick-first set: the entities selected before a command starts (by the user, a script's
// @select, or the host before a double click). Commands registered with the pick-first flag find
// it through acedSSGet("I"); the host clears it when such a command ends, and before a command
// that does not use it. A grip of the set that the user has grabbed is its hot grip, which
// GRIP_STRETCH drags.
#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "host/dbid.h"
#include "workbench/geom/Vector.h"

namespace wb::editor {

class PickFirst {
public:
    const std::vector<AcDbObjectId>& entities() const { return m_entities; }
    void set(std::vector<AcDbObjectId> entities)
    {
        m_entities = std::move(entities);
        m_hotGrip.reset();
    }
    void clear()
    {
        m_entities.clear();
        m_hotGrip.reset();
    }
    // The grabbed grip, in world coordinates.
    const std::optional<geom::Vec2>& hotGrip() const { return m_hotGrip; }
    void setHotGrip(std::optional<geom::Vec2> at) { m_hotGrip = at; }
    // A right click on an object outside the set selects that object alone, so that the menu
    // shown is its own; on a selected object or on empty space the set stays.
    void rightClickOn(AcDbObjectId hit)
    {
        if (hit.isValid() && std::find(m_entities.begin(), m_entities.end(), hit) == m_entities.end())
            set({hit});
    }

private:
    std::vector<AcDbObjectId> m_entities;
    std::optional<geom::Vec2> m_hotGrip;
};

}  // namespace wb::editor
