/*
 * Gives the dialogs, menus, controls and commands the numbers by which the resource tables and
 * their lookups refer to each other. The values are all different, and none is 0, which the menu
 * and toolbar tables use for a separator. They are not grouped by kind: 8003 is a dialog, 8004 a
 * control and 8009 a command, so a number's range does not tell what it names.
 */
#pragma once
// Numbers of the add-on's resources, controls and commands.

// Dialogs, menus, toolbar, bitmaps and the icon.
inline constexpr int IDD_ZENDRY = 8003;
// The next three are the right-click menus that the context menu classes load, one each.
inline constexpr int IDR_MENU_DEFAULT = 8002;
inline constexpr int IDR_MENU_TEXT = 8122;
inline constexpr int IDR_MENU_MTEXT = 8123;
// This menu and the next are loaded by LoadMenuResource like the others, with fixed Latin popup
// titles.
inline constexpr int IDR_MENU_SYMBOLS = 8141;
inline constexpr int IDR_MENU_TAKE = 8142;
inline constexpr int IDD_SYMBOL_TABLE = 8124;
inline constexpr int IDR_TOOLBAR = 8127;
// Looked up by LoadPicture in the same table as the toolbar commands, so a bitmap must not take a
// command's number.
inline constexpr int IDB_OFFSET_PICK = 8030;
inline constexpr int IDB_OFFSET_REVERSE = 8139;
inline constexpr int IDB_COPY = 8138;
inline constexpr int IDI_ZENDRY = 8082;

// Controls of the editing panel.
inline constexpr int IDC_TEXT_LINE = 8028;
inline constexpr int IDC_STYLE = 8004;
inline constexpr int IDC_HEIGHT = 8005;
inline constexpr int IDC_WIDTH = 8006;
inline constexpr int IDC_OBLIQUE = 8007;
inline constexpr int IDC_ROTATION = 8008;
inline constexpr int IDC_OFFSET_X = 8019;
inline constexpr int IDC_OFFSET_Y = 8020;
// The button itself; its picture has a separate number, IDB_OFFSET_PICK. The reverse button is
// paired with IDB_OFFSET_REVERSE in the same way.
inline constexpr int IDC_OFFSET_PICK = 8022;
inline constexpr int IDC_OFFSET_REVERSE = 8087;
inline constexpr int IDC_ROMAN_NUMBER = 8056;
inline constexpr int IDC_ROMAN_INSERT = 8062;
inline constexpr int IDC_KIND = 8086;
inline constexpr int IDC_CAPS = 8085;
// This field and IDC_LAYOUT have the notify style and report clicks; IDC_CAPS does not.
inline constexpr int IDC_NUM = 8091;
inline constexpr int IDC_LAYOUT = 8089;

// Controls of the symbol table; its ">>" button is the cancel id 2.
inline constexpr int IDC_SYMBOL_CHARS = 8115;
inline constexpr int IDC_SYMBOL_FACE = 8116;
inline constexpr int IDC_SYMBOL_COPY = 3;
inline constexpr int IDC_SYMBOL_CLOSE = 2;

// The toolbar's own control id, from which its drop-down notifications come.
inline constexpr int IDW_TOOLBAR = 59392;

// Commands: toolbar buttons, the key Enter, context-menu and drop-down menu items.
inline constexpr int ID_NEXT_LINE = 8001;
// From here to ID_HELP, the toolbar's commands also select their pictures in LoadPicture.
inline constexpr int ID_CUT = 8010;
inline constexpr int ID_COPY = 8009;
inline constexpr int ID_PASTE = 8013;
inline constexpr int ID_JUSTIFY_LEFT = 8031;
inline constexpr int ID_JUSTIFY_CENTER = 8032;
inline constexpr int ID_JUSTIFY_RIGHT = 8034;
inline constexpr int ID_TOGGLE_CASE = 8072;
inline constexpr int ID_SWITCH_LAYOUT = 8076;
inline constexpr int ID_UNDO = 8068;
inline constexpr int ID_REDO = 32850;
inline constexpr int ID_SYMBOL_FONT_STYLE = 8017;
// The toolbar button; the entry at the end of the symbol menu has its own number,
// ID_ALL_SYMBOLS_ITEM, so a handler has to know both.
inline constexpr int ID_ALL_SYMBOLS = 32851;
inline constexpr int ID_ALL_SYMBOLS_ITEM = 8069;
inline constexpr int ID_COPY_LINE = 8088;
inline constexpr int ID_LINE_WRAP = 8024;
inline constexpr int ID_EDIT_ANOTHER = 8066;
inline constexpr int ID_NEW_ENTRY = 8029;
inline constexpr int ID_HELP = 8027;
inline constexpr int ID_TAKE_COPY = 32844;
inline constexpr int ID_TAKE_CUT = 32845;
// Used by the default menu and the MTEXT menu. The default menu acts on this number alone.
inline constexpr int ID_MENU_EDIT_TEXT = 32772;
inline constexpr int ID_MENU_ZENDRY_TEXT = 32785;

// Items of the symbol menu.
inline constexpr int ID_SYMBOL_OVERLINE = 32825;
inline constexpr int ID_SYMBOL_UNDERLINE = 32826;
// The symbol numbers run without a gap from 32825 to 32842, but the menu has another order: this
// one is third by number and twelfth among the menu's symbols.
inline constexpr int ID_SYMBOL_PLUS_MINUS = 32827;
inline constexpr int ID_SYMBOL_DEGREE = 32828;
inline constexpr int ID_SYMBOL_SUPERSCRIPT = 32829;
inline constexpr int ID_SYMBOL_SUBSCRIPT = 32830;
inline constexpr int ID_SYMBOL_CHECK_MARK = 32831;
inline constexpr int ID_SYMBOL_DIVISION = 32832;
inline constexpr int ID_SYMBOL_INTEGRAL = 32833;
inline constexpr int ID_SYMBOL_NOT_EQUAL = 32834;
inline constexpr int ID_SYMBOL_APPROXIMATELY = 32835;
inline constexpr int ID_SYMBOL_ARROW_LEFT = 32836;
inline constexpr int ID_SYMBOL_ARROW_RIGHT = 32837;
inline constexpr int ID_SYMBOL_ARROW_UP = 32838;
inline constexpr int ID_SYMBOL_ARROW_DOWN = 32839;
inline constexpr int ID_SYMBOL_NUMBER = 32840;
inline constexpr int ID_SYMBOL_PRODUCT = 32841;
inline constexpr int ID_SYMBOL_DIAMETER = 32842;

// The result with which F12 ends the panel.
inline constexpr int F12_RESULT = 8;
