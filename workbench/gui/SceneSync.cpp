#include "workbench/gui/SceneSync.h"

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/gui/Scene.h"

namespace wb::gui {

AcDbObjectId SceneSync::currentSpace() const
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    if (m_host.variables().integer("TILEMODE") != 0)
        return db.modelSpace();
    const bool layoutHere = m_layout.isValid() && &m_host.drawing() == m_drawing && db.isResident(m_layout) &&
                            !db.isErased(m_layout);
    return layoutHere ? m_layout : db.paperSpace();
}

SceneChange SceneSync::rebuild()
{
    AcDbDatabase& drawing = m_host.drawing();
    if (&drawing != m_drawing)
        m_layout = {};
    const editor::Display& display = m_host.display();
    m_drawing = &drawing;
    m_space = currentSpace();
    m_flushes = display.flushCount();
    m_regens = display.regenCount();
    m_layers = wb::db::impl(drawing).layers().revision();
    std::vector<AcDbObjectId> changed = wb::db::impl(drawing).takeModified();
    m_scene.rebuild(drawing, m_space);
    return {true, {}, std::move(changed)};
}

SceneChange SceneSync::sync()
{
    AcDbDatabase& drawing = m_host.drawing();
    const editor::Display& display = m_host.display();
    // Flushes report their objects one at a time; after more than one unseen, the earlier
    // reports are gone and only a full build is sure to be right.
    const int unseenFlushes = display.flushCount() - m_flushes;
    if (&drawing != m_drawing || currentSpace() != m_space || display.regenCount() != m_regens || unseenFlushes > 1 ||
        wb::db::impl(drawing).layers().revision() != m_layers)
        return rebuild();
    std::vector<AcDbObjectId> changed;
    if (unseenFlushes == 1)
        changed = display.lastFlushed();
    m_flushes = display.flushCount();
    for (AcDbObjectId id : wb::db::impl(drawing).takeModified())
        changed.push_back(id);
    if (changed.empty())
        return {};
    std::vector<Box> boxes = m_scene.update(drawing, changed);
    return {false, std::move(boxes), std::move(changed)};
}

}  // namespace wb::gui
