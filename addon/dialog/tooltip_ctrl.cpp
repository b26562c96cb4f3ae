/*
 * Keeps widgets with their tip texts and hands the texts to Qt, or clears them, as the control is
 * switched on or off.
 */
#include "dialog/tooltip_ctrl.h"

#include "tools/cp1251_qstring.h"

CToolTipCtrl::~CToolTipCtrl() { Activate(false); }

void CToolTipCtrl::AddTool(QWidget* tool, std::string_view text) {
  if (tool == nullptr) return;
  m_tools.emplace_back(tool, QStringFromCp1251(text));
  if (m_active) tool->setToolTip(m_tools.back().second);
}

void CToolTipCtrl::Activate(bool active) {
  m_active = active;
  for (const auto& [tool, text] : m_tools) {
    // The QPointer turns null when its widget is destroyed, so a dead tool is passed over.
    if (tool) tool->setToolTip(active ? text : QString());
  }
}

