#include "dialog/template_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "dialog/click_label.h"
#include "dialog/control_id.h"
#include "tools/cp1251_qstring.h"
#include "tools/filter_edit.h"
#include "tools/text_line_edit.h"

namespace {

bool Has(const ControlTemplate& control, unsigned style) { return (control.style & style) != 0; }

QWidget* CreateEdit(QWidget& dialog, const ControlTemplate& control) {
  if (Has(control, STYLE_MULTILINE)) {
    // A line that scrolls sideways as it grows never wraps and shows no scroll bars.
    auto* edit = Has(control, STYLE_AUTO_HSCROLL) ? new CTextLineEdit(&dialog) : new CFilterTextEdit(&dialog);
    edit->setTabChangesFocus(true);
    edit->setFrameShape(Has(control, STYLE_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    return edit;
  }
  auto* edit = new CFilterEdit(&dialog);
  edit->setFrame(Has(control, STYLE_BORDER));
  return edit;
}

QWidget* CreateComboBox(QWidget& dialog, const ControlTemplate& control, DialogBaseUnits base) {
  auto* combo = new QComboBox(&dialog);
  combo->setEditable(Has(control, STYLE_DROPDOWN));
  if (QLineEdit* field = combo->lineEdit()) {
    // A typed value is only text: it neither joins the list nor picks a list item by itself.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QObject::disconnect(field, &QLineEdit::editingFinished, combo, nullptr);
  }
  // The template's height is the height of the dropped-down list.
  const int listHeight = DialogUnitsToPixelsY(control.cy, base);
  const int itemHeight = combo->fontMetrics().height() + 2;
  combo->setMaxVisibleItems(std::max(1, listHeight / itemHeight - 1));
  return combo;
}

QWidget* CreatePushButton(QWidget& dialog, const ControlTemplate& control) {
  auto* button = new QPushButton(QStringFromCp1251(control.text), &dialog);
  button->setFlat(Has(control, STYLE_FLAT));
  // The panel has no default button: Enter never presses one.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QWidget* CreateStatic(QWidget& dialog, const ControlTemplate& control) {
  QLabel* label = Has(control, STYLE_NOTIFY) ? new CClickLabel(&dialog) : new QLabel(&dialog);
  label->setText(QStringFromCp1251(control.text));
  label->setWordWrap(!Has(control, STYLE_NO_WRAP));
  if (Has(control, STYLE_SUNKEN)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateControl(QWidget& dialog, const ControlTemplate& control, DialogBaseUnits base) {
  switch (control.kind) {
    case ControlKind::Edit:
      return CreateEdit(dialog, control);
    case ControlKind::ComboBox:
      return CreateComboBox(dialog, control, base);
    case ControlKind::PushButton:
      return CreatePushButton(dialog, control);
    case ControlKind::Static:
      return CreateStatic(dialog, control);
  }
  return nullptr;
}

}  // namespace

void CreateTemplateControls(QWidget& dialog, const DialogTemplate& dialogTemplate, DialogBaseUnits base) {
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(dialog, control, base);
    SetControlId(widget, control.id);
    // Only a tab stop is reached with Tab; every control takes the focus when clicked.
    widget->setFocusPolicy(Has(control, STYLE_TAB_STOP) ? Qt::StrongFocus : Qt::ClickFocus);
    QRect place = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, base);
    if (control.kind == ControlKind::ComboBox) place.setHeight(widget->sizeHint().height());
    widget->setGeometry(place);
  }
}
