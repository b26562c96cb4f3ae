// The panel's routing table. Controls and commands without a row here reach the table and take
// the default course: nothing happens.
#include <array>

#include "dialog/zendry_dlg.h"
#include "resources/resource_ids.h"

namespace {

using Entry = MessageMapEntry<CZendryDlg>;

// A row joins a notification kind and an id to a handler without arguments. The combo boxes have
// two rows each, since picking an item and typing arrive as different notifications. The symbol
// commands share one template, so the id stands twice in their rows and both must agree:
// OnSymbol<ID_SYMBOL_DEGREE> calls InsertSymbolCommand(ID_SYMBOL_DEGREE), and a mismatch would
// compile and insert another symbol. ID_ALL_SYMBOLS and ID_ALL_SYMBOLS_ITEM lead to the same
// handler. The IDC_NUM label sends clicks too but has no row, so clicking it does nothing.
constexpr std::array ZENDRY_MESSAGE_MAP = {
    Entry{Notify::Change, IDC_TEXT_LINE, &CZendryDlg::OnTextLineChange},
    Entry{Notify::SelEndOk, IDC_STYLE, &CZendryDlg::OnStyleSelEndOk},
    Entry{Notify::EditChange, IDC_STYLE, &CZendryDlg::OnStyleEditChange},
    Entry{Notify::EditChange, IDC_HEIGHT, &CZendryDlg::OnHeightEditChange},
    Entry{Notify::SelEndOk, IDC_HEIGHT, &CZendryDlg::OnHeightSelEndOk},
    Entry{Notify::EditChange, IDC_WIDTH, &CZendryDlg::OnWidthEditChange},
    Entry{Notify::SelEndOk, IDC_WIDTH, &CZendryDlg::OnWidthSelEndOk},
    Entry{Notify::EditChange, IDC_OBLIQUE, &CZendryDlg::OnObliqueEditChange},
    Entry{Notify::SelEndOk, IDC_OBLIQUE, &CZendryDlg::OnObliqueSelEndOk},
    Entry{Notify::EditChange, IDC_ROTATION, &CZendryDlg::OnRotationEditChange},
    Entry{Notify::SelEndOk, IDC_ROTATION, &CZendryDlg::OnRotationSelEndOk},
    Entry{Notify::Command, ID_JUSTIFY_LEFT, &CZendryDlg::OnJustifyLeft},
    Entry{Notify::Command, ID_JUSTIFY_CENTER, &CZendryDlg::OnJustifyCenter},
    Entry{Notify::Command, ID_JUSTIFY_RIGHT, &CZendryDlg::OnJustifyRight},
    Entry{Notify::Command, ID_UNDO, &CZendryDlg::OnUndo},
    Entry{Notify::Command, ID_REDO, &CZendryDlg::OnRedo},
    Entry{Notify::Change, IDC_OFFSET_X, &CZendryDlg::OnOffsetXChange},
    Entry{Notify::Change, IDC_OFFSET_Y, &CZendryDlg::OnOffsetYChange},
    Entry{Notify::Clicked, IDC_OFFSET_PICK, &CZendryDlg::OnOffsetPick},
    Entry{Notify::Clicked, IDC_OFFSET_REVERSE, &CZendryDlg::OnOffsetReverse},
    Entry{Notify::Command, ID_NEXT_LINE, &CZendryDlg::OnNextLine},
    Entry{Notify::Command, ID_COPY_LINE, &CZendryDlg::OnCopyLine},
    Entry{Notify::Command, ID_LINE_WRAP, &CZendryDlg::OnLineWrap},
    Entry{Notify::Command, ID_NEW_ENTRY, &CZendryDlg::OnNewEntry},
    Entry{Notify::Command, ID_EDIT_ANOTHER, &CZendryDlg::OnEditAnother},
    Entry{Notify::Command, ID_HELP, &CZendryDlg::OnHelp},
    Entry{Notify::Command, ID_TOGGLE_CASE, &CZendryDlg::OnToggleCase},
    Entry{Notify::Command, ID_SWITCH_LAYOUT, &CZendryDlg::OnSwitchLayout},
    Entry{Notify::Command, ID_CUT, &CZendryDlg::OnCut},
    Entry{Notify::Command, ID_COPY, &CZendryDlg::OnCopy},
    Entry{Notify::Command, ID_PASTE, &CZendryDlg::OnPaste},
    Entry{Notify::Command, ID_TAKE_COPY, &CZendryDlg::OnTakeCopy},
    Entry{Notify::Command, ID_TAKE_CUT, &CZendryDlg::OnTakeCut},
    Entry{Notify::Change, IDC_ROMAN_NUMBER, &CZendryDlg::OnRomanNumberChange},
    Entry{Notify::Clicked, IDC_ROMAN_INSERT, &CZendryDlg::OnRomanInsert},
    Entry{Notify::Command, ID_SYMBOL_FONT_STYLE, &CZendryDlg::OnSymbolFontStyle},
    Entry{Notify::Command, ID_ALL_SYMBOLS, &CZendryDlg::OnAllSymbols},
    Entry{Notify::Command, ID_ALL_SYMBOLS_ITEM, &CZendryDlg::OnAllSymbols},
    Entry{Notify::DropDown, ID_EDIT_ANOTHER, &CZendryDlg::OnToolbarDropDownOf<ID_EDIT_ANOTHER>},
    Entry{Notify::DropDown, ID_ALL_SYMBOLS, &CZendryDlg::OnToolbarDropDownOf<ID_ALL_SYMBOLS>},
    Entry{Notify::Command, ID_SYMBOL_OVERLINE, &CZendryDlg::OnSymbol<ID_SYMBOL_OVERLINE>},
    Entry{Notify::Command, ID_SYMBOL_UNDERLINE, &CZendryDlg::OnSymbol<ID_SYMBOL_UNDERLINE>},
    Entry{Notify::Command, ID_SYMBOL_PLUS_MINUS, &CZendryDlg::OnSymbol<ID_SYMBOL_PLUS_MINUS>},
    Entry{Notify::Command, ID_SYMBOL_DEGREE, &CZendryDlg::OnSymbol<ID_SYMBOL_DEGREE>},
    Entry{Notify::Command, ID_SYMBOL_SUPERSCRIPT, &CZendryDlg::OnSymbol<ID_SYMBOL_SUPERSCRIPT>},
    Entry{Notify::Command, ID_SYMBOL_SUBSCRIPT, &CZendryDlg::OnSymbol<ID_SYMBOL_SUBSCRIPT>},
    Entry{Notify::Command, ID_SYMBOL_CHECK_MARK, &CZendryDlg::OnSymbol<ID_SYMBOL_CHECK_MARK>},
    Entry{Notify::Command, ID_SYMBOL_DIVISION, &CZendryDlg::OnSymbol<ID_SYMBOL_DIVISION>},
    Entry{Notify::Command, ID_SYMBOL_INTEGRAL, &CZendryDlg::OnSymbol<ID_SYMBOL_INTEGRAL>},
    Entry{Notify::Command, ID_SYMBOL_NOT_EQUAL, &CZendryDlg::OnSymbol<ID_SYMBOL_NOT_EQUAL>},
    Entry{Notify::Command, ID_SYMBOL_APPROXIMATELY, &CZendryDlg::OnSymbol<ID_SYMBOL_APPROXIMATELY>},
    Entry{Notify::Command, ID_SYMBOL_ARROW_LEFT, &CZendryDlg::OnSymbol<ID_SYMBOL_ARROW_LEFT>},
    Entry{Notify::Command, ID_SYMBOL_ARROW_RIGHT, &CZendryDlg::OnSymbol<ID_SYMBOL_ARROW_RIGHT>},
    Entry{Notify::Command, ID_SYMBOL_ARROW_UP, &CZendryDlg::OnSymbol<ID_SYMBOL_ARROW_UP>},
    Entry{Notify::Command, ID_SYMBOL_ARROW_DOWN, &CZendryDlg::OnSymbol<ID_SYMBOL_ARROW_DOWN>},
    Entry{Notify::Command, ID_SYMBOL_NUMBER, &CZendryDlg::OnSymbol<ID_SYMBOL_NUMBER>},
    Entry{Notify::Command, ID_SYMBOL_PRODUCT, &CZendryDlg::OnSymbol<ID_SYMBOL_PRODUCT>},
    Entry{Notify::Command, ID_SYMBOL_DIAMETER, &CZendryDlg::OnSymbol<ID_SYMBOL_DIAMETER>},
    Entry{Notify::Clicked, IDC_LAYOUT, &CZendryDlg::OnLayoutLabelClick},
};

}  // namespace

// The common way in for control signals, toolbar commands and the keys that PreTranslateMessage
// turns into commands, so a command behaves the same however it was given. The signal connections
// ignore the result, but PreTranslateMessage returns it to say whether the key release stops
// there. Releasing F5, for example, calls Route with Notify::Command and ID_NEW_ENTRY, whose row
// names OnNewEntry; a true result keeps the release from being delivered. A new command therefore
// needs its row in the table above, besides whatever sends its id.
bool CZendryDlg::Route(Notify notify, int id) {
  return RouteMessage<CZendryDlg>(*this, ZENDRY_MESSAGE_MAP, notify, id);
}
