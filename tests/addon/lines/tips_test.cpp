// The panel's tooltips: every box and button below the toolbar carries its tip, also after a pick
// in the drawing; a toolbar button asks for its tip when the pointer rests on it.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

#include "dialog/control_id.h"
#include "line_panel.h"
#include "tools/control_tips.h"

namespace {

using PanelTips = LinePanelTest;

// The tip Qt shows when the pointer rests on `widget`.
QString Hover(QWidget* widget) {
  QToolTip::hideText();
  const QPoint at = widget->rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &hover);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(PanelTips, EveryBoxAndButtonCarriesItsTipAlsoAfterAPick) {
  NewLine();
  CZendryDlg& panel = Open();
  const auto expectTips = [&panel] {
    for (const ControlTip& tip : CONTROL_TIPS) {
      QWidget* control = FindControl<QWidget>(&panel, tip.controlId);
      ASSERT_NE(control, nullptr) << tip.controlId;
      EXPECT_EQ(control->toolTip(), QStringFromCp1251(tip.text)) << tip.controlId;
    }
    EXPECT_EQ(Hover(panel.m_editOffsetX), QString::fromUtf8("Смещение по Х"));
    EXPECT_EQ(Hover(panel.m_comboHeight), QString::fromUtf8("Высота букв"));
  };
  expectTips();
  m_input.Type("0,0");
  m_input.Type("5,0");
  panel.m_btnOffsetPick->click();
  ASSERT_TRUE(panel.isVisible());
  expectTips();
}

TEST_F(PanelTips, AToolbarButtonShowsTheTipOfItsCommand) {
  NewLine();
  CZendryDlg& panel = Open();
  struct Case {
    int command;
    const char* tip;
  };
  for (const Case c : {Case{ID_UNDO, "Отмена"}, Case{ID_NEW_ENTRY, "F5-Новая запись"}, Case{ID_HELP, "Помощь"},
                       Case{ID_EDIT_ANOTHER, "F4-Редактирование"}}) {
    auto* button = FindControl<QToolButton>(&panel, c.command);
    ASSERT_NE(button, nullptr) << c.command;
    EXPECT_EQ(Hover(button), QString::fromUtf8(c.tip)) << c.command;
  }
}

}  // namespace
