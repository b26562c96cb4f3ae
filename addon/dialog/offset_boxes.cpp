// The next-line offset boxes: each change of a box stores its value as the offset; the reverse
// button turns both round; the measure button takes them from two points picked in the drawing,
// with the ortho mode on while the points are picked and as it was afterwards.
#include <string>

#include "dialog/box_text.h"
#include "dialog/editor_pick_bracket.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/system_vars.h"
#include "host/acedads.h"
#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"
#include "tools/offsets.h"
#include "tools/text_numbers.h"

namespace {

constexpr const char* ORTHO_MODE = "orthomode";
constexpr std::string_view FIRST_POINT_PROMPT = "\nПервая точка: "_cp1251;
constexpr std::string_view SECOND_POINT_PROMPT = "\nВторая точка: "_cp1251;

// The host takes the ortho mode as a real.
void SetOrthoMode(int mode) {
  resbuf value{};
  value.restype = RTREAL;
  value.resval.rreal = mode;
  acedSetVar(ORTHO_MODE, &value);
}

bool GetPoint(const ads_point base, std::string_view prompt, ads_point point) {
  return acedGetPoint(base, std::string(prompt).c_str(), point) == RTNORM;
}

}  // namespace

void CZendryDlg::OnOffsetXChange() {
  DoDataExchange(true);
  NextLineOffset.x = TextToReal(m_strOffsetX);
}

void CZendryDlg::OnOffsetYChange() {
  DoDataExchange(true);
  NextLineOffset.y = TextToReal(m_strOffsetY);
}

void CZendryDlg::OnOffsetReverse() {
  for (CFilterEdit* box : {m_editOffsetX, m_editOffsetY}) {
    SetBoxText(*this, *box, ReversedOffsetText(Cp1251FromQString(box->text())));
  }
}

void CZendryDlg::OnOffsetPick() {
  CEditorPickBracket bracket(*this);
  int orthoMode = 0;
  GetIntVar(ORTHO_MODE, orthoMode);
  SetOrthoMode(1);
  ads_point first = {};
  ads_point second = {};
  if (!GetPoint(nullptr, FIRST_POINT_PROMPT, first) || !GetPoint(first, SECOND_POINT_PROMPT, second)) {
    SetOrthoMode(orthoMode);
    if (!CurrentText.inDimension) EraseIfEmpty(CurrentText.entityName);
    bracket.EndPanel();
    return;
  }
  NextLineOffset.x = second[0] - first[0];
  NextLineOffset.y = second[1] - first[1];
  SetOrthoMode(orthoMode);
  // Shown without running the boxes' handlers: the offsets keep their full precision until the
  // boxes are read again.
  m_strOffsetX = MeasuredOffsetText(NextLineOffset.x);
  m_strOffsetY = MeasuredOffsetText(NextLineOffset.y);
  DoDataExchange(false);
  bracket.Complete();
  BuildTextFont();
  bracket.Reveal();
}
