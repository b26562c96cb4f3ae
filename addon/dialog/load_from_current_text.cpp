// Filling the panel from the text in hand, with the drawing's current style and text size and
// the style's own properties where the record holds none.
#include <cmath>
#include <cstdio>

#include "dialog/angle_factors.h"
#include "dialog/dialog_toolbar.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "drawing/system_vars.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "tools/text_numbers.h"

namespace {

// A value as the panel keeps it: all its decimals, never the drawing's display precision, so that
// the box read back gives the same value.
std::string RealToText(double value) { return FormatShortest(value); }

// Degrees from radians without the noise of the conversion (15, not 14.999999999999998).
std::string DegreesToText(double radians) {
  return FormatShortest(std::round(radians * RADIANS_TO_DEGREES * 1e9) / 1e9);
}

// Rotations are shown to the nearest whole degree: a text set to 15 degrees shows 15.
std::string WholeDegrees(double radians) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(std::lround(radians * RADIANS_TO_DEGREES)));
  return buffer;
}

std::string CutOffset(std::string text) {
  return text.find('.') != std::string::npos ? CutAfterFirstDecimal(std::move(text)) : text;
}

}  // namespace

void CZendryDlg::CheckJustification(int horizontalMode) {
  m_wndToolBar->CheckButton(ID_JUSTIFY_LEFT, horizontalMode == 0);
  m_wndToolBar->CheckButton(ID_JUSTIFY_CENTER, horizontalMode == 1);
  m_wndToolBar->CheckButton(ID_JUSTIFY_RIGHT, horizontalMode == 2);
}

void CZendryDlg::LoadFromCurrentText() {
  if (CurrentText.className.empty()) CurrentText.className = "AcDbText";
  CheckJustification(CurrentText.horizontalMode);
  m_wndToolBar->EnableButton(ID_UNDO, false);
  m_wndToolBar->EnableButton(ID_REDO, false);
  m_strRotation = WholeDegrees(CurrentText.rotation);

  m_styleId = StyleIdByName(CurrentText.styleName);
  if (m_styleId.isNull()) {
    GetStringVar("TEXTSTYLE", CurrentText.styleName);
    m_styleId = StyleIdByName(CurrentText.styleName);
  }
  m_strStyle = CurrentText.styleName;
  BuildTextFont();

  if (CurrentText.height != 0.0) {
    m_strHeight = RealToText(CurrentText.height);
  } else {
    double textSize = 0.0;
    GetRealVar("TEXTSIZE", textSize);
    m_strHeight = RealToText(textSize);
  }
  if (m_strHeight.find('.') == std::string::npos) m_strHeight += ".0";

  if (NextLineOffset.x != 0.0) m_strOffsetX = FormatFixed(NextLineOffset.x);
  if (NextLineOffset.y != 0.0) m_strOffsetY = FormatFixed(NextLineOffset.y);
  m_strOffsetX = CutOffset(m_strOffsetX);
  m_strOffsetY = CutOffset(m_strOffsetY);

  if (CurrentText.oblique != 0.0) {
    m_strOblique = DegreesToText(CurrentText.oblique);
  } else {
    double styleAngle = 0.0;
    GetStyleObliquingAngle(styleAngle, m_styleId);
    m_strOblique = DegreesToText(styleAngle);
    CurrentText.oblique = styleAngle;
  }
  if (CurrentText.widthFactor != 0.0) {
    m_strWidth = RealToText(CurrentText.widthFactor);
  } else {
    double styleWidth = 0.0;
    GetStyleWidthFactor(styleWidth, m_styleId);
    m_strWidth = RealToText(styleWidth);
    CurrentText.widthFactor = styleWidth;
  }

  m_strText = CurrentText.text;
  DoDataExchange(false);
  // The whole line selected, so that typing replaces it.
  m_editText->selectAll();
  m_editText->ensureCursorVisible();
  m_lblKind->setText(QStringFromCp1251(CurrentText.className.size() > 4 ? CurrentText.className.substr(4) : ""));
}
