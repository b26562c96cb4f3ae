/*
 * A flush replaces the list of changed objects and counts itself; a regeneration or an update
 * counts itself and calls the window's repaint, if one is set.
 */
#include "workbench/editor/Display.h"

#include <set>

namespace wb::editor {

void Display::flushed(const std::vector<AcDbObjectId>& modified)
{
    // An object changed several times is drawn once.
    m_lastFlushed.clear();
    std::set<AcDbObjectId> seen;
    for (AcDbObjectId id : modified)
        if (seen.insert(id).second)
            m_lastFlushed.push_back(id);
    ++m_flushes;
}

void Display::regenerated()
{
    ++m_regens;
    if (m_repaint)
        m_repaint();
}

void Display::updateNow()
{
    ++m_updates;
    if (m_repaint)
        m_repaint();
}

}  // namespace wb::editor
