/*
 * Registers modules' context menus and shows those that fit a selection as one merged menu. popUp
 * gets the matching entries from menusFor, asks each context for its popup, copies the items with
 * copyItems and sends the chosen id back to the context it came from. Calls into a context run
 * under a CurrentModule scope, so whatever a module registers meanwhile is recorded as its own.
 */
#include "workbench/editor/ContextMenus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <algorithm>
#include <map>

#include "host/dbmain.h"

void AcEdUIContext::OnUpdateMenu() {}

namespace wb::editor {
namespace {

struct Choice {
    // Points into the entry list popUp holds, which must not change while choices exist.
    const ContextMenus::Entry* entry;
    Adesk::UInt32 id;
};

// Copies a module's popup into the host's menu; each copy keeps the item's own id as its data.
void copyItems(const QMenu& from, QMenu& into, const ContextMenus::Entry& entry, std::map<QAction*, Choice>& choices)
{
    for (QAction* item : from.actions()) {
        if (item->isSeparator()) {
            into.addSeparator();
            continue;
        }
        // Submenus are rebuilt recursively into the same map, so a choice at any depth finds its
        // entry; the submenu's own action is not a choice.
        if (QMenu* sub = item->menu()) {
            QMenu* copy = into.addMenu(sub->title());
            copyItems(*sub, *copy, entry, choices);
            continue;
        }
        QAction* copy = into.addAction(item->text());
        copy->setData(item->data());
        copy->setEnabled(item->isEnabled());
        copy->setCheckable(item->isCheckable());
        copy->setChecked(item->isChecked());
        // Data that does not convert to a number gives the id 0.
        choices[copy] = Choice{&entry, item->data().toUInt()};
    }
}

}  // namespace

bool ContextMenus::addObjectMenu(const AcRxClass* cls, AcEdUIContext* context)
{
    if (!cls || !context)
        return false;
    // Adding the same pair twice makes two entries; removeObjectMenu takes out both.
    m_entries.push_back({cls, context, m_current.get(), {}});
    return true;
}

bool ContextMenus::removeObjectMenu(const AcRxClass* cls, AcEdUIContext* context)
{
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const Entry& e) { return e.objectClass == cls && e.context == context; });
    return m_entries.size() < before;
}

bool ContextMenus::addDefaultMenu(AcEdUIContext* context, std::string appName)
{
    if (!context)
        return false;
    m_entries.push_back({nullptr, context, m_current.get(), std::move(appName)});
    return true;
}

bool ContextMenus::removeDefaultMenu(AcEdUIContext* context)
{
    const auto before = m_entries.size();
    // The class test spares object menus that share this context.
    std::erase_if(m_entries, [&](const Entry& e) { return !e.objectClass && e.context == context; });
    return m_entries.size() < before;
}

void ContextMenus::removeModule(const void* appId)
{
    std::erase_if(m_entries, [&](const Entry& e) { return e.module.appId == appId; });
}

std::vector<ContextMenus::Entry> ContextMenus::menusFor(const std::vector<const AcDbEntity*>& selected) const
{
    std::vector<Entry> out;
    for (const Entry& e : m_entries) {
        // With a selection, every object must be of the entry's class: for a line and a circle, a
        // menu on AcDbEntity applies and one on AcDbLine does not.
        if (selected.empty() ? e.objectClass == nullptr
                             : e.objectClass && std::all_of(selected.begin(), selected.end(), [&](const AcDbEntity* s) {
                                   return s->isKindOf(e.objectClass);
                               }))
            out.push_back(e);
    }
    return out;
}

bool ContextMenus::popUp(const std::vector<const AcDbEntity*>& selected, const AcDbObjectIdArray& ids, const QPoint& at)
{
    // These are copies, so the pointers in choices hold even if a callback adds or removes menus.
    const std::vector<Entry> entries = menusFor(selected);
    QMenu menu;
    std::map<QAction*, Choice> choices;
    for (const Entry& entry : entries) {
        const CurrentModule::Scope calling(m_current, entry.module);
        void* handle = entry.context->getMenuContext(entry.objectClass, ids);
        // The handle is the address of an HMENU, hence the dereference; a null handle means no
        // popup.
        const HMENU popup = handle ? *static_cast<HMENU*>(handle) : nullptr;
        entry.context->OnUpdateMenu();
        // Tested after OnUpdateMenu, so items added there count.
        if (!popup || popup->actions().isEmpty())
            continue;
        if (!menu.isEmpty())
            menu.addSeparator();
        copyItems(*popup, menu, entry, choices);
    }
    // Contributions made only of separators or empty submenus leave nothing to choose, and no menu
    // is shown.
    if (choices.empty())
        return false;
    // A click ends exec with the item; a keyboard or scripted choice may only trigger it.
    QAction* triggered = nullptr;
    QObject::connect(&menu, &QMenu::triggered, [&triggered](QAction* item) { triggered = item; });
    QAction* chosen = menu.exec(at);
    // A dismissed menu leaves both pointers null; the lookup then misses, and the result is still
    // true because the menu was shown.
    const auto found = choices.find(chosen ? chosen : triggered);
    if (found == choices.end())
        return true;
    // The scopes of the first loop have ended, so the chosen module is marked again for its
    // command.
    const CurrentModule::Scope calling(m_current, found->second.entry->module);
    found->second.entry->context->onCommand(found->second.id);
    return true;
}

}  // namespace wb::editor
