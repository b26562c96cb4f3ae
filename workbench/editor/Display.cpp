#include "workbench/editor/Display.h"

namespace wb::editor {

void Display::flushed(std::vector<AcDbObjectId> modified)
{
    m_lastFlushed = std::move(modified);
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
