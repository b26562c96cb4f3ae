// Edit another object (F4): the user picks another text object, which becomes the text in hand
// with a fresh undo history; the line left behind is erased when it is empty.
#include "dialog/editor_pick_bracket.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/double_click_launch.h"
#include "drawing/read_text.h"

void CZendryDlg::OnEditAnother() {
  CurrentText.nested = false;
  DoubleClickLaunch = 0;
  CEditorPickBracket bracket(*this);
  if (!CurrentText.inDimension) EraseIfEmpty(CurrentText.entityName);
  m_strText.clear();
  PickOutcome outcome = PickTextForEdit();
  while (outcome == PICK_AGAIN) outcome = PickTextForEdit();
  if (outcome == PICK_STOP) {
    bracket.EndPanel();
    return;
  }
  m_strText = CurrentText.text;
  DoDataExchange(false);
  bracket.Complete();
  LoadFromCurrentText();
  if (m_pHistory != nullptr) m_pHistory->Clear();
  bracket.Reveal();
}
