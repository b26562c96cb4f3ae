// The symbol-font style: the text style "QPX" on the add-on's own SHX font is made to exist in
// the drawing (an existing one is used unchanged, whatever font it names), and the text line and
// the text in hand switch to it.
#include <string>

#include "dialog/sorted_combo.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "host/acedads.h"
#include "host/acutads.h"
#include "host/dbsymtb.h"
#include "symbols/symbol_codes.h"
#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"

namespace {

constexpr std::string_view MISSING_FILE_FORMAT = "\nНе найден файл %s.\n"_cp1251;
// The file name the style record names; the file is found whatever the letter case.
constexpr const char* SYMBOL_STYLE_FILE_NAME = "Qpx.shx";

bool SymbolFontFound() {
  char found[ACED_MAX_PATH] = {};
  return acedFindFile(std::string(SYMBOL_FONT_FILE).c_str(), found) == RTNORM;
}

// Adds the style unless one of its name exists; its id, or the null id when the table cannot
// be written or the record not named (the drawing is then left as it was).
AcDbObjectId AddSymbolStyle() {
  AcDbObjectId styleId;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  if (database == nullptr || database->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return styleId;
  const std::string name(SYMBOL_STYLE_NAME);
  auto* record = new AcDbTextStyleTableRecord;
  if (record->setName(name.c_str()) != Acad::eOk) {
    delete record;
    table->close();
    return styleId;
  }
  record->setFileName(SYMBOL_STYLE_FILE_NAME);
  if (table->add(record) != Acad::eOk) {
    // A style of that name exists already and stays as it is.
    delete record;
    record = nullptr;
  }
  table->getAt(name.c_str(), styleId);
  table->close();
  if (record != nullptr) record->close();
  return styleId;
}

}  // namespace

void CZendryDlg::OnSymbolFontStyle() {
  if (!SymbolFontFound()) {
    acutPrintf(MISSING_FILE_FORMAT.data(), std::string(SYMBOL_FONT_FILE).c_str());
    return;
  }
  const AcDbObjectId styleId = AddSymbolStyle();
  if (styleId.isNull()) return;
  // An existing "qpx" keeps its own spelling: the box and the record name the same style.
  std::string recordName(SYMBOL_STYLE_NAME);
  StyleNameById(recordName, styleId);
  m_styleId = styleId;
  m_strStyle = recordName;
  if (m_comboStyle->count() == 0) return;
  const QString styleName = QStringFromCp1251(recordName);
  // The whole name, letter case not counted: a style "QPX2" is another style.
  if (m_comboStyle->findText(styleName, Qt::MatchFixedString) < 0) AddSortedItem(*m_comboStyle, styleName);
  DoDataExchange(false);
  CurrentText.styleName = recordName;
  ApplyToEntity();
  FocusTextLine();
}
