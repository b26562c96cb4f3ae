// The text of another object of the drawing taken into the text line at the caret: a copy
// leaves the object alone, a cut removes the text from it. Whatever the pick meets, the command
// goes through all its steps; nothing taken replaces the selection by nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "dialog/editor_pick_bracket.h"
#include "dialog/replace_selection.h"
#include "dialog/zendry_dlg.h"
#include "drawing/read_text.h"

namespace {

void TakeFromDrawing(CZendryDlg& dialog, bool cut) {
  // The clipboard is left empty, so that a paste afterwards offers nothing stale.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
  std::string taken;
  CEditorPickBracket bracket(dialog);
  TakeTextFromEntity(taken, cut);
  ReplaceSelection(*dialog.m_editText, taken);
  dialog.FocusTextLine();
  dialog.DoDataExchange(false);
  bracket.Complete();
  dialog.DoDataExchange(false);
  bracket.Reveal();
}

}  // namespace

void CZendryDlg::OnTakeCopy() { TakeFromDrawing(*this, false); }

void CZendryDlg::OnTakeCut() { TakeFromDrawing(*this, true); }
