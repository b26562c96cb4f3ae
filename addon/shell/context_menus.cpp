/*
 * Gives the host a popup for each kind of selection and turns a chosen item into a command string
 * for the current document.
 */
#include "shell/context_menus.h"

#include <QAction>
#include <string>

#include "host/acapdoc.h"
#include "resources/menus.h"
#include "resources/resource_ids.h"
#include "shell/shell_names.h"

CZendryContextMenu::CZendryContextMenu(int menuResourceId) : m_menu(LoadMenuResource(menuResourceId)) {}

CZendryContextMenu::~CZendryContextMenu() = default;

void* CZendryContextMenu::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) {
  m_hPopup = SubMenu(m_menu.get(), 0);
  // The host gets the address of the member, not the popup itself, so this object must outlive its
  // registration.
  return &m_hPopup;
}

void CZendryContextMenu::OnUpdateMenu() {
  // Finds nothing in the TEXT menu, whose item has another id.
  if (QAction* item = FindMenuItem(m_menu.get(), ID_MENU_EDIT_TEXT)) item->setEnabled(true);
}

void CZendryContextMenu::SendCommand() {
  AcApDocManager* documents = acDocManagerPtr();
  if (documents == nullptr) return;
  const std::string command(MENU_COMMAND_STRING);
  // The flags activate the document and echo the string.
  documents->sendStringToExecute(documents->curDocument(), command.c_str(), true, false, true);
}

CZendryDefaultMenu::CZendryDefaultMenu() : CZendryContextMenu(IDR_MENU_DEFAULT) {}

void CZendryDefaultMenu::onCommand(Adesk::UInt32 cmdId) {
  if (cmdId == ID_MENU_EDIT_TEXT) SendCommand();
}

CZendryTextMenu::CZendryTextMenu() : CZendryContextMenu(IDR_MENU_TEXT) {}

// The id is ignored: this menu has a single item.
void CZendryTextMenu::onCommand(Adesk::UInt32) { SendCommand(); }

CZendryMTextMenu::CZendryMTextMenu() : CZendryContextMenu(IDR_MENU_MTEXT) {}

void CZendryMTextMenu::onCommand(Adesk::UInt32) { SendCommand(); }
