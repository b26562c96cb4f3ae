// An editing panel opened on a text of the workbench's drawing, shown and active, as the
// command would open it (without its modal loop, which a test drives through QTest instead).
// Header only: for the test programs that link the add-on.
#pragma once
#include <QApplication>
#include <QTest>
#include <memory>

#include "addon_host_test.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "drawing/read_text.h"

class PanelTest : public AddonHostTest {
 protected:
  PanelTest() {
    CurrentText = CurrentTextRecord{};
    NextLineOffset = NextLineOffsetRecord{};
  }

  // A new empty TEXT at a point given in the current UCS, as the command's point prompt makes it.
  AcDbObjectId NewLine(AcGePoint3d at = {10, 10, 0}) {
    CurrentText.position = at;
    CurrentText.text.clear();
    CreateText("");
    return InHand();
  }

  // An existing TEXT, pre-selected.
  AcDbObjectId Existing(AcDbText* text) {
    const AcDbObjectId id = Append(text);
    NameOf(id, CurrentText.entityName);
    ReadPreselectedText();
    return id;
  }

  CZendryDlg& Open() {
    m_panel = std::make_unique<CZendryDlg>(nullptr);
    m_panel->show();
    m_panel->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_panel.get()));
    m_panel->m_editText->setFocus();
    QApplication::processEvents();
    return *m_panel;
  }

  AcDbObjectId InHand() const {
    AcDbObjectId id;
    acdbGetObjectId(id, CurrentText.entityName);
    return id;
  }

  std::string TextOf(AcDbObjectId id) {
    return Peek<AcDbText>(id, [](const AcDbText& t) { return t.textString(); });
  }

  CDialogToolBar& Toolbar() { return *m_panel->m_wndToolBar; }

  std::unique_ptr<CZendryDlg> m_panel;
};
