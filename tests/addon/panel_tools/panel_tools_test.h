// An editing panel on a new empty line of the workbench's drawing, shown and active, for the
// tools that work on it.
#pragma once
#include <QApplication>
#include <QTest>
#include <memory>

#include "addon_host_test.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"

class PanelToolsTest : public AddonHostTest {
 protected:
  PanelToolsTest() { CurrentText = CurrentTextRecord{}; }

  void NewLine(AcGePoint3d at = {10, 10, 0}) {
    CurrentText.position = at;
    CreateText("");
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

  std::unique_ptr<CZendryDlg> m_panel;
};
