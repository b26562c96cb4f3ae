/*
 * Builds the editing panel from its dialog template and carries values between the controls and
 * the string members. The constructor makes the controls first, because the key handling, the
 * event filter and the signal connections work on them; toolbar, lists and text follow in
 * OnInitDialog. DoDataExchange moves the values in either direction, converting between Qt strings
 * and Windows-1251. Showing or hiding the panel gives the focus back to the text line.
 */
#include "dialog/zendry_dlg.h"

#include <QCloseEvent>
#include <QFont>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStyle>

#include "dialog/clipboard_text_watch.h"
#include "dialog/control_id.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/dialog_units.h"
#include "dialog/pre_translate_filter.h"
#include "dialog/text_line_spelling.h"
#include "dialog/template_controls.h"
#include "dialog/text_line.h"
#include "dialog/text_line_keys.h"
#include "drawing/current_text.h"
#include "resources/dialog_template.h"
#include "resources/pictures.h"
#include "resources/resource_ids.h"
#include "symbols/symbol_pair_state.h"
#include "tools/cp1251_qstring.h"

CZendryDlg::CZendryDlg(QWidget* parent) : CAcUiDialog(IDD_ZENDRY, parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  CreateControls();
  m_hIcon = QIcon(LoadPicture(IDI_ZENDRY));
  SymbolPairState.Reset();
  m_clipboard = new ClipboardTextWatch(this);
  new TextLineKeys(*m_editText, *this);
  m_preTranslate = new PreTranslateFilter(*this);
  ConnectNotifications();
}

CZendryDlg::~CZendryDlg() {
  // The controls go with the window; nothing looks at their events on the way.
  delete m_preTranslate;
}

void CZendryDlg::CreateControls() {
  const DialogTemplate& panel = *FindDialogTemplate(IDD_ZENDRY);
  setWindowTitle(QStringFromCp1251(panel.caption));
  setFont(QFont(QString::fromLatin1(panel.fontFace.data(), static_cast<qsizetype>(panel.fontFace.size())),
                panel.fontPointSize));
  // Measured from the font set just above, so the font has to come first: these units turn the
  // template's sizes into pixels, both for the controls and for the panel itself.
  const DialogBaseUnits base = BaseUnitsOf(font());
  CreateTemplateControls(*this, panel, base);

  // The panel uses these pointers later without a null test, so each id must be in the template,
  // with a control of the matching type.
  m_editText = FindControl<CTextLineEdit>(this, IDC_TEXT_LINE);
  m_comboStyle = FindControl<QComboBox>(this, IDC_STYLE);
  m_comboHeight = FindControl<QComboBox>(this, IDC_HEIGHT);
  m_comboWidth = FindControl<QComboBox>(this, IDC_WIDTH);
  m_comboOblique = FindControl<QComboBox>(this, IDC_OBLIQUE);
  m_comboRotation = FindControl<QComboBox>(this, IDC_ROTATION);
  m_editOffsetX = FindControl<CFilterEdit>(this, IDC_OFFSET_X);
  m_editOffsetY = FindControl<CFilterEdit>(this, IDC_OFFSET_Y);
  m_btnOffsetPick = FindControl<QPushButton>(this, IDC_OFFSET_PICK);
  m_btnOffsetReverse = FindControl<QPushButton>(this, IDC_OFFSET_REVERSE);
  m_editRoman = FindControl<CFilterEdit>(this, IDC_ROMAN_NUMBER);
  m_btnRoman = FindControl<QPushButton>(this, IDC_ROMAN_INSERT);
  m_lblKind = FindControl<QLabel>(this, IDC_KIND);
  m_lblCaps = FindControl<QLabel>(this, IDC_CAPS);
  m_lblNum = FindControl<QLabel>(this, IDC_NUM);
  m_lblLayout = FindControl<QLabel>(this, IDC_LAYOUT);

  // The sizing frame: wider at will, never narrower than created, never taller or lower.
  resize(DialogUnitsToPixelsX(panel.cx, base), DialogUnitsToPixelsY(panel.cy, base));
  m_createWidth = width();
  m_createHeight = height();
  setMinimumSize(m_createWidth, m_createHeight);
  setMaximumHeight(m_createHeight);
  m_sizeGrip = new QSizeGrip(this);
  const int grip = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  m_sizeGrip->setFixedSize(grip, grip);
}

void CZendryDlg::DoDataExchange(bool save) {
  const auto exchangeEdit = [save](QLineEdit& edit, std::string& value) {
    if (save) {
      value = Cp1251FromQString(edit.text());
    } else {
      // Without the blocker setText would emit textChanged, and ConnectNotifications would route
      // it to the change handler as if the user had typed.
      const QSignalBlocker quiet(&edit);
      edit.setText(QStringFromCp1251(value));
    }
  };
  const auto exchangeCombo = [save](QComboBox& combo, std::string& value) {
    if (save) {
      value = Cp1251FromQString(combo.currentText());
    } else {
      // This silences the combo box itself. Its inner line edit is a separate object, but the
      // panel listens there only to textEdited, which Qt emits for the user's typing and not for
      // text set by code.
      const QSignalBlocker quiet(&combo);
      combo.setEditText(QStringFromCp1251(value));
    }
  };
  if (save) {
    m_strText = TextLineText(*m_editText);
    m_strLayout = Cp1251FromQString(m_lblLayout->text());
  } else {
    ShowTextLineText(*m_editText, m_strText);
    m_lblLayout->setText(QStringFromCp1251(m_strLayout));
  }
  exchangeEdit(*m_editOffsetX, m_strOffsetX);
  exchangeEdit(*m_editOffsetY, m_strOffsetY);
  exchangeEdit(*m_editRoman, m_strRoman);
  exchangeCombo(*m_comboHeight, m_strHeight);
  exchangeCombo(*m_comboStyle, m_strStyle);
  exchangeCombo(*m_comboOblique, m_strOblique);
  exchangeCombo(*m_comboWidth, m_strWidth);
  exchangeCombo(*m_comboRotation, m_strRotation);
}

void CZendryDlg::showEvent(QShowEvent* event) {
  CAcUiDialog::showEvent(event);
  FocusTextLine();
}

// Qt remembers a focus set while the window is hidden, so the text line has it when the panel is
// shown again.
void CZendryDlg::hideEvent(QHideEvent* event) {
  CAcUiDialog::hideEvent(event);
  FocusTextLine();
}

void CZendryDlg::FocusTextLine() { m_editText->setFocus(); }

// The qualified call passes over the panel's own OnCancel, which would write the original text
// back into the drawing and might erase the object.
void CZendryDlg::EndWithBaseCancel() { CAcUiDialog::OnCancel(); }
