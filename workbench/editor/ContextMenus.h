// The context-menu registry: modules add menus for objects of a class (which also serve objects
// of derived classes) and default menus for a right click with nothing selected. A right click
// asks each menu object that applies for its popup (getMenuContext), lets it update its items
// (OnUpdateMenu, just before the menu shows), shows their items, and hands the chosen item's own
// id back to the menu object that contributed it (onCommand).
#pragma once
#include <string>
#include <vector>

#include "host/acedui.h"
#include "workbench/editor/CurrentModule.h"

class AcDbEntity;
class QMenu;
class QPoint;

namespace wb::editor {

class ContextMenus {
public:
    struct Entry {
        const AcRxClass* objectClass;  // null for a default menu
        AcEdUIContext* context;
        ModuleRef module;
        std::string appName;  // UTF-8, default menus
    };

    explicit ContextMenus(CurrentModule& current) : m_current(current) {}

    bool addObjectMenu(const AcRxClass* cls, AcEdUIContext* context);
    bool removeObjectMenu(const AcRxClass* cls, AcEdUIContext* context);
    bool addDefaultMenu(AcEdUIContext* context, std::string appName);
    bool removeDefaultMenu(AcEdUIContext* context);
    void removeModule(const void* appId);

    // The menus that serve a right click on this selection.
    std::vector<Entry> menusFor(const std::vector<const AcDbEntity*>& selected) const;

    // Shows the right-click menu at a screen point and runs the chosen item. False when no menu
    // had an item to show.
    bool popUp(const std::vector<const AcDbEntity*>& selected, const AcDbObjectIdArray& ids, const QPoint& at);

private:
    CurrentModule& m_current;
    std::vector<Entry> m_entries;
};

}  // namespace wb::editor
