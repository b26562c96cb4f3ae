// Every character of the current style's font: a TrueType style shows the symbol table to copy
// from, an SHX style lays the characters out in the drawing to pick one.
#include <QClipboard>
#include <QGuiApplication>

#include "dialog/current_style_font.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "host/acedads.h"
#include "symbols/symbol_table_dlg.h"

void CZendryDlg::OnAllSymbols() {
  if (!CurrentStyleFace.empty()) {
    // The paste afterwards offers only what the table copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    CSymbolTableDlg table(acedGetAcadDwgView());
    table.DoModal();
    return;
  }
  // Multi-line text and a dimension's text take no grid.
  if (CurrentText.className == "AcDbMText" || CurrentText.inDimension) return;
  PickSymbolFromGrid();
}
