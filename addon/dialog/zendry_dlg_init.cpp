// Initialisation of the editing panel, as the modal loop starts.
#include <QStyle>

#include "dialog/text_line_spelling.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/sorted_combo.h"
#include "dialog/toolbar_tip_requests.h"
#include "dialog/zendry_dlg.h"
#include "host/dbsymtb.h"
#include "resources/pictures.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"

// The controls exist since the constructor; this adds what needs the running dialog. The lists,
// the window's place and the history are ready before LoadFromCurrentText fills the controls, and
// the spelling attaches to a line that already holds its text.
bool CZendryDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();  // shows the members' first values in the controls
  setWindowIcon(m_hIcon);
  if (!CreateToolBar()) return true;  // the panel still opens, without lists and text

  m_bmpOffsetPick = LoadPicture(IDB_OFFSET_PICK);
  m_btnOffsetPick->setIcon(QIcon(m_bmpOffsetPick));
  m_bmpOffsetReverse = LoadPicture(IDB_OFFSET_REVERSE);
  m_btnOffsetReverse->setIcon(QIcon(m_bmpOffsetReverse));
  UpdateCapsIndicator();
  UpdateNumIndicator();
  UpdateLayoutIndicator();
  CreateControlTips();
  m_btnRoman->setEnabled(false);
  FillComboLists();
  m_editOffsetX->SetAllowedChars("1 2 3 4 5 6 7 8 9 0 - .");
  m_editOffsetY->SetAllowedChars("1 2 3 4 5 6 7 8 9 0 - .");
  m_editRoman->SetAllowedChars("1 2 3 4 5 6 7 8 9 0 ");
  m_editText->SetAllowedChars("");
  FillStyleList();
  RestoreWindowRect();
  m_pHistory = std::make_unique<TextHistory>();
  LoadFromCurrentText();
  m_pSpelling = std::make_unique<TextLineSpelling>(*this, *m_editText);
  return true;
}

bool CZendryDlg::CreateToolBar() {
  m_wndToolBar = new CDialogToolBar(this);
  if (!m_wndToolBar->LoadToolBar(IDR_TOOLBAR)) return false;
  m_wndToolBar->SetButtonDropDown(ID_EDIT_ANOTHER);
  m_wndToolBar->SetButtonDropDown(ID_ALL_SYMBOLS);
  // A button's click and its drop-down arrow arrive with the same id and differ only in the Notify
  // value: ID_EDIT_ANOTHER runs OnEditAnother as a Command and opens its menu as a DropDown.
  connect(m_wndToolBar, &CDialogToolBar::commandTriggered, this, [this](int id) { Route(Notify::Command, id); });
  connect(m_wndToolBar, &CDialogToolBar::dropDown, this, [this](int id) { Route(Notify::DropDown, id); });
  // Made after LoadToolBar, as its constructor puts the filter only on buttons that exist by then.
  // The toolbar is its parent and deletes it.
  new ToolbarTipRequests(*m_wndToolBar, [this](const TipTool& tool, char16_t(&text)[TIP_TEXT_CAPACITY]) {
    OnToolTipText(tool, text);
  });
  // Along the top edge of the client area.
  m_wndToolBar->setGeometry(0, 0, width(), m_wndToolBar->sizeHint().height());
  m_wndToolBar->show();
  return true;
}

// These are ready choices, not limits: the boxes are editable, and a typed height such as 4
// arrives as EditChange instead of SelEndOk.
void CZendryDlg::FillComboLists() {
  for (const char* item : {"0", "15"}) AddSortedItem(*m_comboOblique, QString::fromLatin1(item));
  for (const char* item : {"0", "90"}) AddSortedItem(*m_comboRotation, QString::fromLatin1(item));
  for (const char* item : {"1.8", "2.5", "3", "3.5", "5", "7"}) AddSortedItem(*m_comboHeight, QString::fromLatin1(item));
  for (const char* item : {"0.5", "0.6", "0.7", "0.8", "0.9", "1"}) AddSortedItem(*m_comboWidth, QString::fromLatin1(item));
}

void CZendryDlg::FillStyleList() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  // Nothing is open yet on this return, so there is nothing to close; the style list just stays
  // empty.
  if (database == nullptr || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbTextStyleTableIterator* iterator = nullptr;
  if (table->newIterator(iterator, true, true) == Acad::eOk && iterator != nullptr) {
    // The flags ask for a walk from the first record forward that skips erased ones, so deleted
    // styles are not offered.
    for (iterator->start(true, true); !iterator->done(); iterator->step(true, true)) {
      AcDbTextStyleTableRecord* record = nullptr;
      // The continue still runs the loop's step, so one unreadable record does not end the walk.
      if (iterator->getRecord(record, AcDb::kForRead) != Acad::eOk || record == nullptr) continue;
      std::string name;
      if (record->getName(name) == Acad::eOk) AddSortedItem(*m_comboStyle, QStringFromCp1251(name));
      // Closed even when the name could not be read: a record left open for reading cannot be
      // opened for writing later.
      record->close();
    }
    delete iterator;
  }
  table->close();
}
