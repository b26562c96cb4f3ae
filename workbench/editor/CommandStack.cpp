/*
 * Stores commands by group and finds them by global or local name. The host-facing calls convert
 * their text and pass it to add and remove. Every entry is stamped with the module being called at
 * that moment, and removeModule later selects by that stamp. Lookups return shared pointers, so a
 * caller's entry outlives its removal from the stack.
 */
#include "workbench/editor/CommandStack.h"

#include <algorithm>

#include "workbench/db/Cp1251.h"
#include "workbench/db/SymbolName.h"

namespace wb::editor {
namespace {

// A name the command line can take: not empty, no blank or control character inside.
bool isValidCommandName(const std::string& name)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // be refused as control characters.
    return !name.empty() &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

Acad::ErrorStatus CommandStack::addCommand(const char* group, const char* globalName, const char* localName,
                                           Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext*, int,
                                           HINSTANCE, AcEdCommand**)
{
    if (!group || !globalName || !function)
        return Acad::eInvalidInput;
    return add(db::cp1251ToUtf8(group), db::cp1251ToUtf8(globalName),
               db::cp1251ToUtf8(localName ? localName : globalName), flags, function);
}

Acad::ErrorStatus CommandStack::removeGroup(const char* group)
{
    return group ? remove(db::cp1251ToUtf8(group)) : Acad::eInvalidInput;
}

Acad::ErrorStatus CommandStack::add(const std::string& group, const std::string& globalName,
                                    const std::string& localName, Adesk::Int32 flags, std::function<void()> function)
{
    if (group.empty() || !isValidCommandName(globalName) || !isValidCommandName(localName) || !function)
        return Acad::eInvalidInput;
    // A group that already exists keeps its place in the search order; adding to it does not move
    // it forward.
    auto found = std::find_if(m_groups.begin(), m_groups.end(),
                              [&](const Group& g) { return db::sameSymbolName(g.name, group); });
    if (found == m_groups.end()) {
        m_groups.push_back(Group{group, {}});
        // push_back may have moved the groups, so the iterator is taken afresh.
        found = std::prev(m_groups.end());
    }
    // Global is compared with global and local with local, within this group only; the same name
    // in another group is accepted.
    for (const CommandPtr& c : found->commands)
        if (db::sameSymbolName(c->globalName, globalName) || db::sameSymbolName(c->localName, localName))
            return Acad::eDuplicateKey;
    // The command takes the group's stored spelling, which may differ in case from the one passed
    // in.
    found->commands.push_back(std::make_shared<const Command>(
        Command{found->name, globalName, localName, flags, std::move(function), m_current.get()}));
    return Acad::eOk;
}

Acad::ErrorStatus CommandStack::remove(const std::string& group)
{
    const auto before = m_groups.size();
    std::erase_if(m_groups, [&](const Group& g) { return db::sameSymbolName(g.name, group); });
    return m_groups.size() < before ? Acad::eOk : Acad::eKeyNotFound;
}

void CommandStack::removeModule(const void* appId)
{
    for (Group& g : m_groups)
        std::erase_if(g.commands, [&](const CommandPtr& c) { return c->module.appId == appId; });
    // Emptied groups go too, so a later registration under the same name starts a new group at the
    // end, which is searched first.
    std::erase_if(m_groups, [](const Group& g) { return g.commands.empty(); });
}

CommandPtr CommandStack::findGlobal(std::string_view name) const
{
    // Newest group first, but in order of adding within a group.
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        for (const CommandPtr& c : g->commands)
            if (db::sameSymbolName(c->globalName, std::string(name)))
                return c;
    return nullptr;
}

CommandPtr CommandStack::findLocal(std::string_view name) const
{
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        for (const CommandPtr& c : g->commands)
            if (db::sameSymbolName(c->localName, std::string(name)))
                return c;
    return nullptr;
}

}  // namespace wb::editor
