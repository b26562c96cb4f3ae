// The property boxes and the justification buttons: each sets one property of the text in hand
// and writes the whole state into the object.
#include "dialog/angle_factors.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "tools/text_numbers.h"

namespace {

// The number of the item just chosen in the list; the box's field may not show it yet.
bool ChosenItemValue(const QComboBox& combo, double& value) {
  const int index = combo.currentIndex();
  if (index < 0) return false;
  value = TextToReal(Cp1251FromQString(combo.itemText(index)));
  return true;
}

}  // namespace

void CZendryDlg::OnHeightEditChange() {
  DoDataExchange(true);
  CurrentText.height = TextToReal(m_strHeight);
  ApplyToEntity();
}

void CZendryDlg::OnHeightSelEndOk() {
  ChosenItemValue(*m_comboHeight, CurrentText.height);
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnWidthEditChange() {
  DoDataExchange(true);
  CurrentText.widthFactor = TextToReal(m_strWidth);
  m_styleId = StyleIdByName(m_strStyle);
  ApplyToEntity();
}

void CZendryDlg::OnWidthSelEndOk() {
  ChosenItemValue(*m_comboWidth, CurrentText.widthFactor);
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnObliqueEditChange() {
  DoDataExchange(true);
  CurrentText.oblique = TextToReal(m_strOblique) * DEGREES_TO_RADIANS;
  ApplyToEntity();
}

void CZendryDlg::OnObliqueSelEndOk() {
  if (double degrees = 0.0; ChosenItemValue(*m_comboOblique, degrees)) CurrentText.oblique = degrees * DEGREES_TO_RADIANS;
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnRotationEditChange() {
  DoDataExchange(true);
  CurrentText.rotation = TextToReal(m_strRotation) * DEGREES_TO_RADIANS;
  ApplyToEntity();
}

void CZendryDlg::OnRotationSelEndOk() {
  if (double degrees = 0.0; ChosenItemValue(*m_comboRotation, degrees)) {
    CurrentText.rotation = degrees * DEGREES_TO_RADIANS;
  }
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::Justify(int horizontalMode) {
  CurrentText.horizontalMode = horizontalMode;
  CheckJustification(horizontalMode);
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnJustifyLeft() { Justify(0); }
void CZendryDlg::OnJustifyCenter() { Justify(1); }
void CZendryDlg::OnJustifyRight() { Justify(2); }
