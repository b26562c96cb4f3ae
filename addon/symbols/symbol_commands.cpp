// The symbol commands of the panel: each writes its code into the text line in place of the
// selection, which is a change of the line and so reaches the drawing and the history.
#include <optional>

#include "dialog/replace_selection.h"
#include "dialog/zendry_dlg.h"
#include "symbols/symbol_codes.h"
#include "symbols/symbol_pair_state.h"

void CZendryDlg::InsertSymbolCommand(int command) {
  const SymbolCommand* symbol = FindSymbolCommand(command);
  if (symbol == nullptr) return;
  // A font-specific symbol is judged by the style in the style box.
  if (symbol->insertNeedsSymbolStyle) DoDataExchange(true);
  if (const std::optional<std::string_view> code = SymbolToInsert(command, m_strStyle, SymbolPairState)) {
    InsertSymbol(*code);
  }
}

void CZendryDlg::InsertSymbol(std::string_view code) {
  ReplaceSelection(*m_editText, code);
  FocusTextLine();
}
