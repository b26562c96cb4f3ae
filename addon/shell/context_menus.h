#pragma once
// The add-on's items in the host's right-click menus: with nothing selected, and with a TEXT or
// an MTEXT selected. Each loads its menu once and hands the host its first popup.

#include <QMenu>
#include <memory>

#include "host/acedui.h"

class CZendryContextMenu : public AcEdUIContext {
 public:
  explicit CZendryContextMenu(int menuResourceId);
  ~CZendryContextMenu() override;

  void* getMenuContext(const AcRxClass* cls, const AcDbObjectIdArray& selectedIds) override;
  void OnUpdateMenu() override;

 protected:
  // Queues the command on the current document's command line.
  static void SendCommand();

 private:
  std::unique_ptr<QMenu> m_menu;  // null when the resource could not be loaded
  HMENU m_hPopup = nullptr;       // the popup last handed to the host
};

class CZendryDefaultMenu : public CZendryContextMenu {
 public:
  CZendryDefaultMenu();
  void onCommand(Adesk::UInt32 cmdId) override;
};

class CZendryTextMenu : public CZendryContextMenu {
 public:
  CZendryTextMenu();
  void onCommand(Adesk::UInt32 cmdId) override;
};

class CZendryMTextMenu : public CZendryContextMenu {
 public:
  CZendryMTextMenu();
  void onCommand(Adesk::UInt32 cmdId) override;
};
