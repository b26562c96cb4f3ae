// The parts of the session tests' module.
#pragma once

class AcEdUIContext;
class AcEditorReactor;

inline constexpr const char* TEST_GROUP = "E2E_TEST";

// MAKETEXT: asks for a point, appends a TEXT there and an MTEXT 10 units above it.
void MakeTextCommand();
// COUNTSEL: prints how many objects the filtered pick-first set holds.
void CountSelectionCommand();
// PANEL: a modal dialog with a text box (100), a pick button (101), a close button (102) and a
// toolbar button (200) whose drop-down menu has items 300 and 301.
void PanelCommand();

// The context menus (text menu item 500, default menu item 501: both send "COUNTSEL ") and the
// reactor (a double click sends "_COUNTSEL\n"); made on first use, released at unload.
AcEdUIContext* TextMenu();
AcEdUIContext* DefaultMenu();
AcEditorReactor* TestReactor();
void ReleaseMenus();
