/*
 * Holds the layouts of the editing panel and the symbol table as constant data and finds one by
 * its number. Each template refers to its array of controls through a span, so array and template
 * both live as long as the program. A caller gets a pointer into this data and has nothing to
 * release.
 */
#include "resources/dialog_template.h"

#include <array>

#include "resources/resource_ids.h"
#include "tools/cp1251_literal.h"

namespace {

// The list sorts itself, so an entry's index need not be the order in which it was added. Like
// BOX, this set has no tab stop: on the panel only the text line carries one.
constexpr unsigned COMBO = STYLE_DROPDOWN | STYLE_SORTED | STYLE_VSCROLL;
constexpr unsigned BOX = STYLE_AUTO_HSCROLL | STYLE_BORDER;

// The editing panel.
constexpr std::array PANEL_CONTROLS = {
    ControlTemplate{IDC_TEXT_LINE, ControlKind::Edit,
                    STYLE_MULTILINE | STYLE_AUTO_HSCROLL | STYLE_AUTO_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP, 7, 32,
                    284, 18, ""},
    ControlTemplate{IDC_STYLE, ControlKind::ComboBox, COMBO, 7, 16, 55, 88, ""},
    ControlTemplate{IDC_HEIGHT, ControlKind::ComboBox, COMBO, 63, 16, 30, 81, ""},
    ControlTemplate{IDC_WIDTH, ControlKind::ComboBox, COMBO, 95, 16, 30, 81, ""},
    ControlTemplate{IDC_OBLIQUE, ControlKind::ComboBox, COMBO, 125, 16, 30, 81, ""},
    ControlTemplate{IDC_ROTATION, ControlKind::ComboBox, COMBO, 157, 16, 30, 81, ""},
    ControlTemplate{IDC_OFFSET_X, ControlKind::Edit, BOX, 187, 16, 19, 12, ""},
    ControlTemplate{IDC_OFFSET_Y, ControlKind::Edit, BOX, 207, 16, 19, 12, ""},
    ControlTemplate{IDC_OFFSET_PICK, ControlKind::PushButton, STYLE_FLAT | STYLE_BITMAP, 227, 16, 13, 12, ""},
    ControlTemplate{IDC_OFFSET_REVERSE, ControlKind::PushButton, STYLE_FLAT | STYLE_BITMAP, 241, 16, 13, 12, ""},
    ControlTemplate{IDC_ROMAN_NUMBER, ControlKind::Edit, BOX, 255, 16, 19, 12, ""},
    ControlTemplate{IDC_ROMAN_INSERT, ControlKind::PushButton, STYLE_FLAT, 276, 16, 13, 12, ">>"},
    ControlTemplate{IDC_KIND, ControlKind::Static, STYLE_NO_WRAP, 7, 52, 118, 9, ""},
    ControlTemplate{IDC_CAPS, ControlKind::Static, STYLE_SUNKEN | STYLE_NO_WRAP, 217, 52, 23, 9, ""},
    ControlTemplate{IDC_NUM, ControlKind::Static, STYLE_SUNKEN | STYLE_NO_WRAP | STYLE_NOTIFY, 243, 52, 23, 9, ""},
    ControlTemplate{IDC_LAYOUT, ControlKind::Static, STYLE_SUNKEN | STYLE_NO_WRAP | STYLE_NOTIFY, 267, 52, 23, 9, ""},
};

// The text line spans 7 to 291, leaving a margin of 7 in the width of 298. The combo boxes'
// heights of 81 and 88 exceed the panel's 65, so they cannot be the height of the closed field.
constexpr DialogTemplate PANEL{IDD_ZENDRY, "Зендри V2.86  (QPX soft)"_cp1251, "MS Sans Serif", 9, 298, 65, true,
                               PANEL_CONTROLS};

// The symbol table: every character of a TrueType style, to copy from.
constexpr std::array SYMBOL_TABLE_CONTROLS = {
    ControlTemplate{IDC_SYMBOL_CHARS, ControlKind::Edit,
                    STYLE_MULTILINE | STYLE_WANT_RETURN | STYLE_BORDER | STYLE_VSCROLL | STYLE_TAB_STOP, 7, 7, 205, 98,
                    ""},
    ControlTemplate{IDC_SYMBOL_FACE, ControlKind::Static, STYLE_NONE, 7, 107, 97, 16, ""},
    ControlTemplate{IDC_SYMBOL_COPY, ControlKind::PushButton, STYLE_BITMAP | STYLE_TAB_STOP, 133, 110, 15, 13, ""},
    ControlTemplate{IDC_SYMBOL_CLOSE, ControlKind::PushButton, STYLE_TAB_STOP, 167, 110, 15, 13, ">>"},
};

// The margins are 7 here too: 7 + 205 = 212 of 219 across, 110 + 13 = 123 of 130 down.
constexpr DialogTemplate SYMBOL_TABLE{IDD_SYMBOL_TABLE, "Таблица символов"_cp1251, "MS Sans Serif", 8, 219, 130, false,
                                      SYMBOL_TABLE_CONTROLS};

// A template missing from this list is never found, even if it is defined above.
constexpr std::array TEMPLATES = {&PANEL, &SYMBOL_TABLE};

}  // namespace

// Compares the ids in list order, so the first match would win if two templates shared a number.
const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* dialogTemplate : TEMPLATES) {
    if (dialogTemplate->id == id) return dialogTemplate;
  }
  return nullptr;
}
