#pragma once
// The panel's tooltip control for its boxes and buttons: tools are added one by one, each a
// control with its text, and show their tips once the control is activated. Deleting the control
// takes the tips away, so a panel shows exactly the tips of the control it holds.
//
// Qt shows a widget's tip itself when the pointer rests on it, so the tips are handed to the
// widgets; the relay of every message to the control that the Windows control needs has no
// counterpart here.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

class CToolTipCtrl {
 public:
  CToolTipCtrl() = default;
  CToolTipCtrl(const CToolTipCtrl&) = delete;
  CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;
  ~CToolTipCtrl();

  // `text` in Windows-1251.
  void AddTool(QWidget* tool, std::string_view text);
  void Activate(bool active);

 private:
  std::vector<std::pair<QPointer<QWidget>, QString>> m_tools;
  bool m_active = false;
};
