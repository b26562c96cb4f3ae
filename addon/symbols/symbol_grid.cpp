// The in-drawing symbol picker for SHX styles: every character of the font is written into the
// drawing as a temporary label, the view zooms to them, the user picks one, and its code goes
// into the text line. The labels are gone and the view is back before the panel shows again.
#include <string>

#include "dialog/editor_pick_bracket.h"
#include "dialog/replace_selection.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "drawing/space_origin.h"
#include "host/acedads.h"
#include "host/dbents.h"
#include "symbols/symbol_grid_layout.h"
#include "tools/cp1251_literal.h"

namespace {

constexpr std::string_view PICK_SYMBOL_PROMPT = "\nВыберите символ: "_cp1251;

AcDbObjectIdArray WriteGrid(const AcGePoint3d& origin) {
  AcDbObjectIdArray labels;
  const double z = CurrentText.position.z + origin.z;
  for (int code = GRID_FIRST_CODE; code <= GRID_LAST_CODE; ++code) {
    const GridPlace place = SymbolGridPlace(code, origin.x, origin.y);
    AcDbObjectId id;
    CreateTextAt(SymbolCodeText(code), id, AcGePoint3d(place.x, place.y, z));
    labels.push_back(id);
  }
  return labels;
}

void ZoomToGrid() {
  const std::string from(GRID_ZOOM_CORNER_FROM);
  const std::string to(GRID_ZOOM_CORNER_TO);
  acedCommand(RTSTR, "Zoom", RTSTR, "w", RTSTR, from.c_str(), RTSTR, to.c_str(), 0);
}

// The whole string of the single-line text the user picks; empty for a missed or cancelled
// pick or an object of another kind.
std::string PickedText() {
  ads_name picked = {0, 0};
  ads_point point = {0, 0, 0};
  if (acedEntSel(PICK_SYMBOL_PROMPT.data(), picked, point) != RTNORM) return {};
  AcDbObjectId id;
  AcDbEntity* entity = nullptr;
  if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) {
    return {};
  }
  std::string text;
  if (const AcDbText* single = AcDbText::cast(entity)) text = single->textString();
  entity->close();
  return text;
}

void EraseGrid(const AcDbObjectIdArray& labels) {
  for (const AcDbObjectId id : labels) {
    AcDbEntity* label = nullptr;
    if (acdbOpenAcDbEntity(label, id, AcDb::kForWrite) != Acad::eOk) continue;
    label->erase();
    label->close();
  }
}

}  // namespace

void CZendryDlg::PickSymbolFromGrid() {
  const AcGePoint3d origin = CurrentSpaceOrigin();
  CEditorPickBracket bracket(*this);
  const AcDbObjectIdArray labels = WriteGrid(origin);
  ZoomToGrid();
  const std::string taken = PickedText();
  EraseGrid(labels);
  ReplaceSelection(*m_editText, taken);
  FocusTextLine();
  DoDataExchange(false);
  bracket.Complete();
  acedCommand(RTSTR, "Zoom", RTSTR, "p", 0);
  DoDataExchange(false);
  bracket.Reveal();
}
