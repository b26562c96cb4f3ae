// Context-menu extensions. A menu is a Qt menu whose actions carry their item ids as data
// (QAction::data().toUInt()); the host inserts the popup's items into its right-click menu and
// hands the chosen id back through onCommand.
#pragma once
#include "host/adesk.h"
#include "host/dbid.h"
#include "host/rxobject.h"

class QMenu;
using HMENU = QMenu*;

class AcEdUIContext : public AcRxObject {
public:
    AcRxClass* isA() const override;
    // A pointer to the popup handle the host should insert (the handle may be null).
    virtual void* getMenuContext(const AcRxClass* cls, const AcDbObjectIdArray& selectedIds) = 0;
    virtual void onCommand(Adesk::UInt32 cmdId) = 0;
    virtual void OnUpdateMenu();
};

bool acedAddObjectContextMenu(AcRxClass* cls, AcEdUIContext* context, const void* appId);
bool acedRemoveObjectContextMenu(AcRxClass* cls, AcEdUIContext* context);
bool acedAddDefaultContextMenu(AcEdUIContext* context, const void* appId, const char* appName = nullptr);
bool acedRemoveDefaultContextMenu(AcEdUIContext* context);
