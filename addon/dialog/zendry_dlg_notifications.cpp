// Every control of the panel sends its notifications, with its id, to the routing table.
#include <QLineEdit>

#include "dialog/click_label.h"
#include "dialog/control_id.h"
#include "dialog/zendry_dlg.h"
#include "resources/resource_ids.h"

// Called at the end of the constructor, so nothing done while the controls are built is routed.
void CZendryDlg::ConnectNotifications() {
  connect(m_editText, &QPlainTextEdit::textChanged, this, [this] { Route(Notify::Change, IDC_TEXT_LINE); });
  for (CFilterEdit* box : {m_editOffsetX, m_editOffsetY, m_editRoman}) {
    // Read once and captured by value, because the loop variable is gone when the signal comes.
    const int id = ControlIdOf(box);
    connect(box, &QLineEdit::textChanged, this, [this, id] { Route(Notify::Change, id); });
  }
  for (QComboBox* combo : {m_comboStyle, m_comboHeight, m_comboWidth, m_comboOblique, m_comboRotation}) {
    const int id = ControlIdOf(combo);
    connect(combo, &QComboBox::activated, this, [this, id] { Route(Notify::SelEndOk, id); });
    // A combo box has a line edit only when it is editable, so the template must make all five so.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id] { Route(Notify::EditChange, id); });
  }
  for (QPushButton* button : {m_btnOffsetPick, m_btnOffsetReverse, m_btnRoman}) {
    const int id = ControlIdOf(button);
    connect(button, &QPushButton::clicked, this, [this, id] { Route(Notify::Clicked, id); });
  }
  for (QLabel* label : {m_lblNum, m_lblLayout}) {
    const int id = ControlIdOf(label);
    // The cast is unchecked: these two labels must be created as CClickLabel.
    connect(static_cast<CClickLabel*>(label), &CClickLabel::clicked, this, [this, id] { Route(Notify::Clicked, id); });
  }
}
