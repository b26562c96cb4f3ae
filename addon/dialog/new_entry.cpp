// New entry (F5): the user picks an insertion point, with a rubber band from the line in hand,
// and a new line starts there with a fresh undo history.
#include <string>

#include "dialog/editor_pick_bracket.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "drawing/space_origin.h"
#include "drawing/writable.h"
#include "host/acedads.h"
#include "tools/cp1251_literal.h"

namespace {

constexpr std::string_view INSERTION_POINT_PROMPT = "\nВыберите точку вставки: "_cp1251;

}  // namespace

void CZendryDlg::OnNewEntry() {
  if (RefuseOnLockedCurrentLayer()) return;
  CurrentText.nested = false;
  CurrentText.className = "AcDbText";
  CurrentText.position = RelativeTo(CurrentText.position, CurrentSpaceOrigin());
  const AcGePoint3d base = CurrentText.position;
  if (!CurrentText.inDimension) EraseIfEmpty(CurrentText.entityName);
  CurrentText.inDimension = false;

  CEditorPickBracket bracket(*this);
  const std::string prompt(INSERTION_POINT_PROMPT);
  if (acedGetPoint(asDblArray(base), prompt.c_str(), asDblArray(CurrentText.position)) != RTNORM) {
    bracket.EndPanel();
    return;
  }
  m_strText.clear();
  // Empty, except after a dimension's text, which the new line then carries.
  CreateText(CurrentText.text);
  FocusTextLine();
  DoDataExchange(false);
  bracket.Complete();
  if (m_pHistory != nullptr) m_pHistory->Clear();
  LoadFromCurrentText();
  bracket.Reveal();
}
