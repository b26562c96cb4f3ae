#pragma once
// The symbol commands of the editing panel: which code each one writes into the text line, when
// it needs the symbol-font style, and how its item shows in the symbol menu.

#include <optional>
#include <string_view>

#include "symbols/symbol_pair_state.h"

inline constexpr std::string_view SYMBOL_STYLE_NAME = "QPX";

// "QPX", "qpx", "Qpx": the symbol-font style whatever the letter case its record was given.
bool IsSymbolStyleName(std::string_view name);
inline constexpr std::string_view SYMBOL_FONT_FILE = "qpx.shx";

struct SymbolCommand {
  int id;                          // command id of the symbol menu item
  std::string_view code;           // inserted code; the opening code of a pair
  std::string_view closingCode;    // empty unless the command is one of a pair
  bool SymbolPairFlags::*openFlag; // the pair's flag, null for a single code
  bool insertNeedsSymbolStyle;     // the command does nothing unless the style box holds "QPX"
  bool itemNeedsSymbolStyle;       // the menu item is greyed unless the text's style is "QPX"
};

// The command for an id, or null when the id is not a symbol command.
const SymbolCommand* FindSymbolCommand(int id);

// The code the command inserts, given the style name in the panel's style box (compared byte
// for byte with "QPX"). A paired command inserts its opening code when the pair is closed and
// its closing code when open, and flips the flag. Nothing (and no flag change) for a
// font-specific command under another style, or for an id that is no symbol command.
std::optional<std::string_view> SymbolToInsert(int id, std::string_view styleInBox, SymbolPairFlags& pairs);

struct SymbolMenuItemState {
  bool grayed = false;
  bool checked = false;
};

// How an item of the symbol menu shows when the menu drops down, given the style name of the
// text in hand: the font-specific items are grey under any style but "QPX" (case matters); an
// open pair shows a check mark on its item, superscript and subscript only where not grey.
SymbolMenuItemState SymbolMenuItemStateFor(int id, std::string_view textStyleName, const SymbolPairFlags& pairs);
