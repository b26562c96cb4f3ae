/*
 * Keeps the registered reactors in the order they were added, each with the module that was
 * current at that time, and calls them in turn inside a scope for that module. The base class
 * handlers do nothing. A command name is converted once per notification, and its buffer lives
 * until the last reactor has returned.
 */
#include "workbench/editor/EditorReactors.h"

#include <algorithm>

#include "workbench/db/Cp1251.h"

void AcEditorReactor::beginDoubleClick(const AcGePoint3d&) {}
void AcEditorReactor::commandWillStart(const char*) {}
void AcEditorReactor::commandEnded(const char*) {}
void AcEditorReactor::commandCancelled(const char*) {}

namespace wb::editor {

void EditorReactors::addReactor(AcEditorReactor* reactor)
{
    // Adding a reactor again changes nothing: it keeps its place and its first module, and is not
    // called twice for one event.
    if (!reactor || std::any_of(m_reactors.begin(), m_reactors.end(),
                                [&](const Entry& e) { return e.reactor == reactor; }))
        return;
    m_reactors.push_back({reactor, m_current.get()});
}

void EditorReactors::removeReactor(AcEditorReactor* reactor)
{
    std::erase_if(m_reactors, [&](const Entry& e) { return e.reactor == reactor; });
}

void EditorReactors::removeModule(const void* appId)
{
    std::erase_if(m_reactors, [&](const Entry& e) { return e.module.appId == appId; });
}

void EditorReactors::notify(const std::function<void(AcEditorReactor&)>& call)
{
    // A reactor may add or remove reactors while it is called, which would invalidate iterators
    // into m_reactors, so the loop runs over a copy. One added meanwhile is first called at the
    // next notification.
    const std::vector<Entry> now = m_reactors;
    for (const Entry& entry : now) {
        // The copy still lists reactors removed during this round, whose objects may already be
        // destroyed.
        const bool stillThere = std::any_of(m_reactors.begin(), m_reactors.end(),
                                            [&](const Entry& e) { return e.reactor == entry.reactor; });
        if (!stillThere)
            continue;
        const CurrentModule::Scope calling(m_current, entry.module);
        call(*entry.reactor);
    }
}

void EditorReactors::beginDoubleClick(const AcGePoint3d& clickPoint)
{
    notify([&](AcEditorReactor& r) { r.beginDoubleClick(clickPoint); });
}

void EditorReactors::commandWillStart(const std::string& globalName)
{
    const std::string name = db::utf8ToCp1251(globalName);
    notify([&](AcEditorReactor& r) { r.commandWillStart(name.c_str()); });
}

void EditorReactors::commandEnded(const std::string& globalName)
{
    const std::string name = db::utf8ToCp1251(globalName);
    notify([&](AcEditorReactor& r) { r.commandEnded(name.c_str()); });
}

void EditorReactors::commandCancelled(const std::string& globalName)
{
    const std::string name = db::utf8ToCp1251(globalName);
    notify([&](AcEditorReactor& r) { r.commandCancelled(name.c_str()); });
}

}  // namespace wb::editor
