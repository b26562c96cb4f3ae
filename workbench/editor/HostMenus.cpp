// The context-menu registration functions; a menu belongs to the module being called.
#include "host/acedui.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/Host.h"

using wb::editor::Host;

bool acedAddObjectContextMenu(AcRxClass* cls, AcEdUIContext* context, const void*)
{
    Host* host = Host::current();
    return host && host->contextMenus().addObjectMenu(cls, context);
}

bool acedRemoveObjectContextMenu(AcRxClass* cls, AcEdUIContext* context)
{
    Host* host = Host::current();
    return host && host->contextMenus().removeObjectMenu(cls, context);
}

bool acedAddDefaultContextMenu(AcEdUIContext* context, const void*, const char* appName)
{
    Host* host = Host::current();
    return host && host->contextMenus().addDefaultMenu(context, wb::db::cp1251ToUtf8(appName ? appName : ""));
}

bool acedRemoveDefaultContextMenu(AcEdUIContext* context)
{
    Host* host = Host::current();
    return host && host->contextMenus().removeDefaultMenu(context);
}
