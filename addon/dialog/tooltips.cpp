// The panel's tooltips: the boxes and buttons below the toolbar are registered with the panel's
// tooltip control; the toolbar buttons get their texts when they ask.
#include "dialog/control_id.h"
#include "dialog/zendry_dlg.h"
#include "tools/control_tips.h"

void CZendryDlg::CreateControlTips() {
  m_pToolTip.reset();
  m_pToolTip = std::make_unique<CToolTipCtrl>();
  for (const ControlTip& tip : CONTROL_TIPS) m_pToolTip->AddTool(FindControl<QWidget>(this, tip.controlId), tip.text);
  m_pToolTip->Activate(true);
}

void CZendryDlg::OnToolTipText(const TipTool& tool, char16_t (&text)[TIP_TEXT_CAPACITY]) {
  const auto controlIdOf = [](void* window) { return ControlIdOf(static_cast<const QObject*>(window)); };
  AnswerTipRequest(tool, controlIdOf, text);
}
