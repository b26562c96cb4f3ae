// The three line commands: Enter finishes the line and starts an empty one at the next-line
// position, copy line puts a copy of the line there, line wrap moves the line there. Each new
// line becomes the text in hand.
#include <QString>

#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/writable.h"
#include "drawing/write_text.h"

bool CZendryDlg::TakesLineCommand() {
  // An attribute belongs to its block reference: a next line would not be its.
  if (CurrentText.className == "AcDbMText" || CurrentText.className == "AcDbAttribute" || CurrentText.inDimension ||
      CurrentText.nested) {
    return false;
  }
  if (RefuseOnLockedCurrentLayer()) return false;
  CurrentText.className = "AcDbText";
  m_lblKind->setText(QStringLiteral("Text"));
  return true;
}

void CZendryDlg::OnNextLine() {
  if (!TakesLineCommand()) return;
  DoDataExchange(true);
  EraseIfEmpty(CurrentText.entityName);
  NextLinePosition();
  CurrentText.text.clear();
  m_strText.clear();
  CreateText("");
  FocusTextLine();
  DoDataExchange(false);
  ApplyToEntity();
}

void CZendryDlg::OnCopyLine() {
  if (!TakesLineCommand()) return;
  DoDataExchange(true);
  // A copy of an empty line is a new empty line: the one left behind would stay invisible.
  if (m_strText.empty()) EraseIfEmpty(CurrentText.entityName);
  NextLinePosition();
  CreateText(CurrentText.text);
  FocusTextLine();
  DoDataExchange(false);
  RefreshDrawing();
}

void CZendryDlg::OnLineWrap() {
  if (!TakesLineCommand()) return;
  DoDataExchange(true);
  AcDbEntity* line = nullptr;
  if (OpenEntityByName(line, CurrentText.entityName, AcDb::kForWrite) == Acad::eOk) {
    line->erase(true);
    line->close();
  }
  NextLinePosition();
  CreateText(CurrentText.text);
  FocusTextLine();
  DoDataExchange(false);
  RefreshDrawing();
}
