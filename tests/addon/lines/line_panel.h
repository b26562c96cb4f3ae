// The editing panel opened on a new line of the workbench's drawing, as the command opens it
// (without its modal loop: the test drives the panel through its keys and controls), with the
// host's prompts answered from a script.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "addon_host_test.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "host/acedads.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "workbench/db/DatabaseImpl.h"

class LinePanelTest : public AddonHostTest {
 protected:
  LinePanelTest() {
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

  CZendryDlg& Open() {
    m_panel = std::make_unique<CZendryDlg>(nullptr);
    m_panel->show();
    m_panel->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_panel.get()));
    m_panel->m_editText->setFocus();
    QApplication::processEvents();
    return *m_panel;
  }

  // Typing into the text line; Cyrillic included, which QTest::keyClicks cannot send.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, m_panel->m_editText, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // A key pressed and released where the focus is, as the user presses it.
  void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : m_panel.get(), key);
  }

  // A box's text replaced as the user replaces it: all selected, deleted, the new text typed.
  void SetBox(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    m_panel->m_editText->setFocus();
  }

  AcDbObjectId InHand() const {
    AcDbObjectId id;
    acdbGetObjectId(id, CurrentText.entityName);
    return id;
  }

  std::string TextOf(AcDbObjectId id) {
    return Peek<AcDbText>(id, [](const AcDbText& t) { return t.textString(); });
  }

  AcGePoint3d PositionOf(AcDbObjectId id) {
    return Peek<AcDbText>(id, [](const AcDbText& t) { return t.position(); });
  }

  // The entities of model and paper space that are not erased, in the order they were made.
  std::vector<AcDbObjectId> Entities() {
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId space : {Drawing().impl().modelSpace(), Drawing().impl().paperSpace()}) {
      for (const AcDbObjectId id : Drawing().impl().entitiesOf(space)) {
        if (!IsErased(id)) out.push_back(id);
      }
    }
    return out;
  }

  CDialogToolBar& Toolbar() { return *m_panel->m_wndToolBar; }

  std::unique_ptr<CZendryDlg> m_panel;
};

// Points compared to the precision the boxes and offsets carry.
inline void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}
