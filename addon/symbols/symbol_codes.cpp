/*
 * Turns a symbol command id into the code to insert and into the look of its menu item, both from
 * one constant table. SymbolToInsert and SymbolMenuItemStateFor look the id up through
 * FindSymbolCommand and then test the style name. Whether a pair is open is kept in the caller's
 * SymbolPairFlags: inserting flips the flag, while the menu state only reads it.
 */
#include "symbols/symbol_codes.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr bool PLAIN = false;
constexpr bool QPX_ONLY = true;

// The last two columns are insertNeedsSymbolStyle and itemNeedsSymbolStyle. They differ for
// superscript and subscript: under another style the menu item is grey, yet SymbolToInsert still
// returns the code and flips the flag.
constexpr SymbolCommand SYMBOL_COMMANDS[] = {
    {32825, "%%o", "%%O", &SymbolPairFlags::overlineOpen, PLAIN, PLAIN},          // overline
    {32826, "%%u", "%%U", &SymbolPairFlags::underlineOpen, PLAIN, PLAIN},         // underline
    {32829, "%%172", "%%173", &SymbolPairFlags::superscriptOpen, PLAIN, QPX_ONLY}, // superscript
    {32830, "%%174", "%%175", &SymbolPairFlags::subscriptOpen, PLAIN, QPX_ONLY},   // subscript
    {32827, "%%p", {}, nullptr, PLAIN, PLAIN},                                      // plus/minus
    {32828, "%%d", {}, nullptr, PLAIN, PLAIN},                                      // degree
    {32842, "%%c", {}, nullptr, PLAIN, PLAIN},                                      // diameter
    {32831, "%%142", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // check mark
    {32832, "%%130", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // division
    {32833, "%%143", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // integral
    {32834, "%%133", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // not equal
    {32835, "%%134", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // approximately
    {32836, "%%139", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // arrow left
    {32837, "%%138", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // arrow right
    {32838, "%%136", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // arrow up
    {32839, "%%137", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // arrow down
    {32840, "#", {}, nullptr, QPX_ONLY, QPX_ONLY},                                  // number sign
    {32841, "%%189", {}, nullptr, QPX_ONLY, QPX_ONLY},                              // product
};

}  // namespace

// The sizes must match first, because std::equal reads as many characters of SYMBOL_STYLE_NAME as
// `name` has.
bool IsSymbolStyleName(std::string_view name) {
  // As the host compares style names: the whole name, letter case not counted.
  return name.size() == SYMBOL_STYLE_NAME.size() &&
         std::equal(name.begin(), name.end(), SYMBOL_STYLE_NAME.begin(), [](char a, char b) {
           // The casts matter where char is signed: a Windows-1251 letter would reach toupper as a
           // negative number, which it does not accept.
           return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
         });
}

// The pointer leads into the constant table, so it stays valid and must not be deleted.
const SymbolCommand* FindSymbolCommand(int id) {
  for (const auto& command : SYMBOL_COMMANDS) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

std::optional<std::string_view> SymbolToInsert(int id, std::string_view styleInBox, SymbolPairFlags& pairs) {
  const SymbolCommand* command = FindSymbolCommand(id);
  if (command == nullptr) return std::nullopt;
  // This test comes before the flip below, so a refused command cannot leave a pair marked open
  // with no code inserted.
  if (command->insertNeedsSymbolStyle && !IsSymbolStyleName(styleInBox)) return std::nullopt;
  if (command->openFlag == nullptr) return command->code;
  // A reference to the caller's own flag, chosen by the table's member pointer. For 32825 with
  // overlineOpen false, the first call sets it true and returns "%%o"; the second sets it false
  // and returns "%%O".
  bool& open = pairs.*(command->openFlag);
  open = !open;
  return open ? command->code : command->closingCode;
}

SymbolMenuItemState SymbolMenuItemStateFor(int id, std::string_view textStyleName, const SymbolPairFlags& pairs) {
  const SymbolCommand* command = FindSymbolCommand(id);
  if (command == nullptr) return {};
  SymbolMenuItemState state;
  state.grayed = command->itemNeedsSymbolStyle && !IsSymbolStyleName(textStyleName);
  // Needs `grayed` to be set already. With superscriptOpen true, style "Standard" gives grey and
  // no check mark, while "qpx" gives a check mark. Overline is not tied to the style and shows its
  // mark under any.
  state.checked = command->openFlag != nullptr && !state.grayed && pairs.*(command->openFlag);
  return state;
}
