// The command CZD as the host runs it: which way in it takes, what exists before the panel opens,
// and when it ends without a prompt. The panel it opens is looked at from inside its modal loop
// and left with F12.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "addon_host_test.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/double_click_launch.h"
#include "resources/resource_ids.h"
#include "shell/zendry_command.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/PickFirst.h"

namespace {

class ZendryCommand : public AddonHostTest {
 protected:
  ZendryCommand() {
    CurrentText = CurrentTextRecord{};
    DoubleClickLaunch = 0;
  }

  // Runs the command; `inPanel` runs inside the panel's modal loop, which F12 then ends.
  void Run(std::function<void(CZendryDlg&)> inPanel) {
    m_panelOpened = false;
    QTimer::singleShot(0, [this, inPanel] {
      auto* panel = dynamic_cast<CZendryDlg*>(QApplication::activeModalWidget());
      if (panel == nullptr) return;
      m_panelOpened = true;
      inPanel(*panel);
      panel->EndDialog(F12_RESULT);
    });
    CZendryCommand();
    QApplication::processEvents();
  }

  std::vector<AcDbObjectId> TextsOfModelSpace() {
    std::vector<AcDbObjectId> texts;
    const auto& db = wb::db::impl(Drawing());
    for (const AcDbObjectId id : db.entitiesOf(db.modelSpace())) {
      if (!db.isErased(id) && AcDbText::cast(db.peek(id)) != nullptr) texts.push_back(id);
    }
    return texts;
  }

  bool m_panelOpened = false;
};

TEST_F(ZendryCommand, APointMakesAnEmptyTextThereBeforeThePanelOpens) {
  m_input.Type("10,20");
  std::vector<AcDbObjectId> whileOpen;
  Run([&](CZendryDlg&) { whileOpen = TextsOfModelSpace(); });
  ASSERT_TRUE(m_panelOpened);
  ASSERT_EQ(whileOpen.size(), 1u);
  const auto text = Peek<AcDbText>(whileOpen[0], [](const AcDbText& t) { return std::pair(t.textString(), t.position()); });
  EXPECT_EQ(text, std::pair(std::string(), AcGePoint3d(10, 20, 0)));
  EXPECT_EQ(m_input.Prompts().size(), 1u);
}

// With the UCS moved, the point typed at the prompt is where the text stands, in either space.
TEST_F(ZendryCommand, TheNewTextStandsAtThePointGivenInAMovedUcs) {
  struct Case {
    int tileMode;
    AcGePoint3d ucsOrigin;
    AcGePoint3d at;  // world
  };
  for (const Case c : {Case{1, {10, 20, 0}, {11, 21, 0}}, Case{0, {100, 100, 0}, {101, 101, 0}}}) {
    SCOPED_TRACE(c.tileMode);
    SetVariable("TILEMODE", c.tileMode);
    m_host.variables().put("UCSORG", c.ucsOrigin);
    m_input.Type("1,1");
    AcDbObjectId made;
    Run([&](CZendryDlg&) { acdbGetObjectId(made, CurrentText.entityName); });
    ASSERT_TRUE(m_panelOpened);
    EXPECT_EQ(Peek<AcDbText>(made, [](const AcDbText& t) { return t.position(); }), c.at);
  }
}

TEST_F(ZendryCommand, OnePreselectedTextOpensThePanelWithoutAPrompt) {
  const AcDbObjectId id = AddText("Only", {0, 0, 0});
  m_host.pickFirst().set({id});
  std::string shown;
  Run([&](CZendryDlg& panel) { shown = panel.m_editText->toPlainText().toStdString(); });
  EXPECT_TRUE(m_panelOpened);
  EXPECT_EQ(shown, "Only");
  EXPECT_TRUE(m_input.Prompts().empty());
}

TEST_F(ZendryCommand, StartedByADoubleClickWithoutATextItEndsAtOnce) {
  DoubleClickLaunch = 1;
  m_input.Type("10,20");
  Run([](CZendryDlg&) {});
  EXPECT_FALSE(m_panelOpened);
  EXPECT_TRUE(m_input.Prompts().empty());
  EXPECT_EQ(DoubleClickLaunch, 0);
  EXPECT_TRUE(TextsOfModelSpace().empty());
}

// The flag belongs to the one run the double click started: the next typed CZD prompts again.
TEST_F(ZendryCommand, ADoubleClickRunLeavesTheNextTypedRunItsPrompt) {
  const AcDbObjectId id = AddText("Only", {0, 0, 0});
  m_host.pickFirst().set({id});
  DoubleClickLaunch = 1;
  Run([](CZendryDlg&) {});
  EXPECT_TRUE(m_panelOpened);

  m_host.pickFirst().set({});
  m_input.Type("10,20");
  Run([](CZendryDlg&) {});
  EXPECT_TRUE(m_panelOpened);
  EXPECT_EQ(m_input.Prompts().size(), 1u);
}

// A run that ended with F12 inside a dimension or a block skipped the cancel steps: the next
// run's new text is its own, not the dimension's override, and Enter gives it a next line.
TEST_F(ZendryCommand, TheNextRunStartsFromACleanRecord) {
  auto* dimension = new AcDbRotatedDimension();
  const AcDbObjectId dimensionId = Append(dimension);
  for (const bool inDimension : {true, false}) {
    SCOPED_TRACE(inDimension);
    NameOf(dimensionId, CurrentText.containerName);
    CurrentText.nested = true;
    CurrentText.inDimension = inDimension;
    m_input.Type("10,20");
    Run([](CZendryDlg& panel) {
      QTest::keyClicks(panel.m_editText, "New");
      panel.Route(Notify::Command, ID_NEXT_LINE);
      QTest::keyClicks(panel.m_editText, "Next");
    });
    ASSERT_TRUE(m_panelOpened);
    EXPECT_EQ(Peek<AcDbDimension>(dimensionId, [](const AcDbDimension& d) { return d.dimensionText(); }), "");
    std::vector<std::string> texts;
    for (const AcDbObjectId text : TextsOfModelSpace()) {
      texts.push_back(Peek<AcDbText>(text, [](const AcDbText& t) { return t.textString(); }));
      AcDbEntity* entity = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(entity, text, AcDb::kForWrite), Acad::eOk);
      entity->erase(true);
      entity->close();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"New", "Next"}));
  }
}

// Nothing opens on what cannot be written, and the command line says why.
TEST_F(ZendryCommand, ALockedLayerOpensNoPanelAndSaysWhy) {
  const AcDbObjectId locked = AddText("Locked", {0, 0, 0});
  OnLockedLayer(locked);
  m_host.pickFirst().set({locked});
  Run([](CZendryDlg&) {});
  EXPECT_FALSE(m_panelOpened);
  EXPECT_NE(Transcript().find("заблокированном слое"), std::string::npos) << Transcript();

  // The current layer locked: no text is made at the point.
  m_host.pickFirst().set({});
  SetVariable("CLAYER", std::string("Frozen plan"));
  m_input.Type("10,20");
  Run([](CZendryDlg&) {});
  EXPECT_FALSE(m_panelOpened);
  EXPECT_EQ(TextsOfModelSpace().size(), 1u);
  EXPECT_NE(Transcript().find("Текущий слой Frozen plan заблокирован"), std::string::npos) << Transcript();
}

TEST_F(ZendryCommand, EscapeAtThePointPromptEndsWithNothingMade) {
  m_input.Escape();
  Run([](CZendryDlg&) {});
  EXPECT_FALSE(m_panelOpened);
  EXPECT_TRUE(TextsOfModelSpace().empty());
}

}  // namespace
