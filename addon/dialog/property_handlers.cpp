// The property boxes and the justification buttons: each sets one property of the text in hand
// and writes the whole state into the object.
#include <QApplication>
#include <QPalette>
#include <optional>

#include "dialog/angle_factors.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "tools/property_limits.h"
#include "tools/text_numbers.h"

namespace {

// A refused value leaves the property as it was; the box shows it in red until it holds one
// that is taken.
void ShowRefused(QComboBox& combo, bool refused) {
  QPalette palette = combo.palette();
  palette.setColor(QPalette::Text, refused ? QColor(Qt::red) : QApplication::palette(&combo).color(QPalette::Text));
  combo.setPalette(palette);
}

bool TakeSize(QComboBox& combo, double value, double& property) {
  const bool taken = IsSensibleSize(value);
  if (taken) property = value;
  ShowRefused(combo, !taken);
  return taken;
}

bool TakeRotation(QComboBox& combo, double degrees, double& property) {
  const std::optional<double> kept = WithinOneTurn(degrees);
  if (kept.has_value()) property = *kept * DEGREES_TO_RADIANS;
  ShowRefused(combo, !kept.has_value());
  return kept.has_value();
}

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
  if (TakeSize(*m_comboHeight, TextToReal(m_strHeight), CurrentText.height)) ApplyToEntity();
}

void CZendryDlg::OnHeightSelEndOk() {
  if (double height = 0.0; ChosenItemValue(*m_comboHeight, height)) TakeSize(*m_comboHeight, height, CurrentText.height);
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnWidthEditChange() {
  DoDataExchange(true);
  if (!TakeSize(*m_comboWidth, TextToReal(m_strWidth), CurrentText.widthFactor)) return;
  m_styleId = StyleIdByName(m_strStyle);
  ApplyToEntity();
}

void CZendryDlg::OnWidthSelEndOk() {
  if (double width = 0.0; ChosenItemValue(*m_comboWidth, width)) TakeSize(*m_comboWidth, width, CurrentText.widthFactor);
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
  if (TakeRotation(*m_comboRotation, TextToReal(m_strRotation), CurrentText.rotation)) ApplyToEntity();
}

void CZendryDlg::OnRotationSelEndOk() {
  if (double degrees = 0.0; ChosenItemValue(*m_comboRotation, degrees)) {
    TakeRotation(*m_comboRotation, degrees, CurrentText.rotation);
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
