// Which module the host is calling into right now (its entry point, a command it registered, its
// reactor or menu): acedGetAppName answers with its path, and what a module registers is
// remembered as its own so that unloading it takes everything of it away.
#pragma once
#include <string>
#include <vector>

namespace wb::editor {

struct ModuleRef {
    const void* appId = nullptr;  // null: the host itself
    std::string path;             // UTF-8, absolute
};

class CurrentModule {
public:
    const ModuleRef& get() const { return m_calls.empty() ? m_host : m_calls.back(); }
    bool isCalling(const void* appId) const
    {
        for (const ModuleRef& call : m_calls)
            if (call.appId == appId)
                return true;
        return false;
    }

    // Marks a call into a module for as long as it lives.
    class Scope {
    public:
        Scope(CurrentModule& current, ModuleRef module) : m_current(current)
        {
            m_current.m_calls.push_back(std::move(module));
        }
        ~Scope() { m_current.m_calls.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CurrentModule& m_current;
    };

private:
    ModuleRef m_host;
    std::vector<ModuleRef> m_calls;
};

}  // namespace wb::editor
