// The pick-first set: the entities selected before a command starts (by the user, a script's
// @select, or the host before a double click). Commands registered with the pick-first flag find
// it through acedSSGet("I"); the host clears it when such a command ends, and before a command
// that does not use it.
#pragma once
#include <vector>

#include "host/dbid.h"

namespace wb::editor {

class PickFirst {
public:
    const std::vector<AcDbObjectId>& entities() const { return m_entities; }
    void set(std::vector<AcDbObjectId> entities) { m_entities = std::move(entities); }
    void clear() { m_entities.clear(); }

private:
    std::vector<AcDbObjectId> m_entities;
};

}  // namespace wb::editor
