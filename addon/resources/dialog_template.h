#pragma once
// Dialog templates: caption, font, size and controls, positions and sizes in dialog units.

#include <span>
#include <string_view>

enum class ControlKind { Edit, ComboBox, PushButton, Static };

// Control styles, as flags.
enum ControlStyle : unsigned {
  STYLE_NONE = 0,
  STYLE_MULTILINE = 1u << 0,     // edit: several lines
  STYLE_AUTO_HSCROLL = 1u << 1,  // edit: scrolls sideways instead of wrapping
  STYLE_AUTO_VSCROLL = 1u << 2,
  STYLE_BORDER = 1u << 3,
  STYLE_TAB_STOP = 1u << 4,
  STYLE_DROPDOWN = 1u << 5,      // combo box: an editable field with a list
  STYLE_SORTED = 1u << 6,        // combo box: the list sorts itself
  STYLE_VSCROLL = 1u << 7,
  STYLE_FLAT = 1u << 8,          // push button
  STYLE_BITMAP = 1u << 9,        // push button showing a picture
  STYLE_NO_WRAP = 1u << 10,      // static text on one line
  STYLE_SUNKEN = 1u << 11,
  STYLE_NOTIFY = 1u << 12,       // static text that reports clicks
  STYLE_WANT_RETURN = 1u << 13,  // multi-line edit: Enter starts a new line
};

struct ControlTemplate {
  int id;
  ControlKind kind;
  unsigned style;
  int x, y, cx, cy;       // dialog units
  std::string_view text;  // Windows-1251
};

struct DialogTemplate {
  int id;
  std::string_view caption;  // Windows-1251
  std::string_view fontFace;
  int fontPointSize;
  int cx, cy;  // dialog units
  bool sizingFrame;
  std::span<const ControlTemplate> controls;
};

// The template with that number, or null.
const DialogTemplate* FindDialogTemplate(int id);
