// The host's command stack: commands registered in groups by modules, each with a global name
// and a local name. Names compare without regard to case; a group added later is searched first,
// so it may shadow a name of an earlier one. Removing a group while one of its commands runs is
// safe: the running command keeps its entry.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/rxregistry.h"
#include "workbench/editor/CurrentModule.h"

namespace wb::editor {

struct Command {
    std::string group;       // UTF-8
    std::string globalName;  // UTF-8
    std::string localName;   // UTF-8
    Adesk::Int32 flags = ACRX_CMD::MODAL;
    std::function<void()> function;
    ModuleRef module;  // who registered it

    bool usesPickFirst() const { return (flags & ACRX_CMD::USEPICKSET) != 0; }
};

using CommandPtr = std::shared_ptr<const Command>;

class CommandStack : public AcEdCommandStack {
public:
    explicit CommandStack(const CurrentModule& current) : m_current(current) {}

    // The host interface: names and group arrive in Windows-1251.
    Acad::ErrorStatus addCommand(const char* group, const char* globalName, const char* localName,
                                 Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext* context = nullptr,
                                 int fcode = -1, HINSTANCE resources = nullptr,
                                 AcEdCommand** command = nullptr) override;
    Acad::ErrorStatus removeGroup(const char* group) override;

    // The same for the workbench, in UTF-8; the module is the one being called now.
    Acad::ErrorStatus add(const std::string& group, const std::string& globalName, const std::string& localName,
                          Adesk::Int32 flags, std::function<void()> function);
    Acad::ErrorStatus remove(const std::string& group);
    // Everything a module registered, when it is unloaded.
    void removeModule(const void* appId);

    CommandPtr findGlobal(std::string_view name) const;
    CommandPtr findLocal(std::string_view name) const;

private:
    struct Group {
        std::string name;
        std::vector<CommandPtr> commands;
    };

    const CurrentModule& m_current;
    std::vector<Group> m_groups;  // oldest first
};

}  // namespace wb::editor
