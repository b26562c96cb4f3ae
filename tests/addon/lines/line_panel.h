// The panel fixture with what the line tests do to the panel as a user would: text typed, keys
// pressed where the focus is, boxes replaced; and what they read back: positions, the entities made.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "host/acedads.h"
#include "panel_test.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "workbench/db/DatabaseImpl.h"

class LinePanelTest : public PanelTest {
 protected:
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

  AcGePoint3d PositionOf(AcDbObjectId id) {
    return Peek<AcDbText>(id, [](const AcDbText& t) { return t.position(); });
  }

  // The entities of model and paper space that are not erased, in the order they were made.
  std::vector<AcDbObjectId> Entities() {
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId space : {wb::db::impl(Drawing()).modelSpace(), wb::db::impl(Drawing()).paperSpace()}) {
      for (const AcDbObjectId id : wb::db::impl(Drawing()).entitiesOf(space)) {
        if (!IsErased(id)) out.push_back(id);
      }
    }
    return out;
  }
};

// Points compared to the precision the boxes and offsets carry.
inline void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}
