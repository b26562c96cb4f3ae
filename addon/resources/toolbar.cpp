/*
 * Describes the panel's one toolbar as constant data and returns it by number, or null for any
 * other number.
 */
#include "resources/toolbar.h"

#include <array>

#include "resources/resource_ids.h"

namespace {

// The separators make groups of 3, 3, 2, 2, 2, 2, 2 and 1 buttons, 17 in all.
constexpr std::array PANEL_TOOLBAR_ITEMS = {
    ID_CUT,           ID_COPY,           ID_PASTE,           TOOLBAR_SEPARATOR,    //
    ID_JUSTIFY_LEFT,  ID_JUSTIFY_CENTER, ID_JUSTIFY_RIGHT,   TOOLBAR_SEPARATOR,    //
    ID_TOGGLE_CASE,   ID_SWITCH_LAYOUT,  TOOLBAR_SEPARATOR,                        //
    ID_UNDO,          ID_REDO,           TOOLBAR_SEPARATOR,                        //
    ID_SYMBOL_FONT_STYLE, ID_ALL_SYMBOLS, TOOLBAR_SEPARATOR,                       //
    ID_COPY_LINE,     ID_LINE_WRAP,      TOOLBAR_SEPARATOR,                        //
    ID_EDIT_ANOTHER,  ID_NEW_ENTRY,      TOOLBAR_SEPARATOR,                        //
    ID_HELP,
};

constexpr ToolbarResource PANEL_TOOLBAR{IDR_TOOLBAR, 14, 14, PANEL_TOOLBAR_ITEMS};

}  // namespace

// Points to static data; the caller must not free it.
const ToolbarResource* FindToolbarResource(int id) { return id == PANEL_TOOLBAR.id ? &PANEL_TOOLBAR : nullptr; }
