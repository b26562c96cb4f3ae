// The editor object of the system registry and its reactors: modules add reactors and the host
// notifies them (double clicks, commands starting and ending). A reactor removed during a
// notification is not called after it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/rxregistry.h"
#include "workbench/editor/CurrentModule.h"

namespace wb::editor {

class EditorReactors : public AcEditor {
public:
    explicit EditorReactors(CurrentModule& current) : m_current(current) {}

    void addReactor(AcEditorReactor* reactor) override;
    void removeReactor(AcEditorReactor* reactor) override;
    void removeModule(const void* appId);
    std::size_t count() const { return m_reactors.size(); }

    void beginDoubleClick(const AcGePoint3d& clickPoint);
    // Command names in UTF-8; reactors get them in Windows-1251.
    void commandWillStart(const std::string& globalName);
    void commandEnded(const std::string& globalName);
    void commandCancelled(const std::string& globalName);

private:
    struct Entry {
        AcEditorReactor* reactor;
        ModuleRef module;
    };
    void notify(const std::function<void(AcEditorReactor&)>& call);

    CurrentModule& m_current;
    std::vector<Entry> m_reactors;
};

}  // namespace wb::editor
