#pragma once
// Toolbar 8127 of the editing panel: 14 x 14 buttons in groups, the groups apart by separators.
// The pictures are in `pictures`, by command id.

#include <span>

// A place on the toolbar that holds the separator between two groups.
inline constexpr int TOOLBAR_SEPARATOR = 0;

struct ToolbarResource {
  int id;
  int buttonWidth;
  int buttonHeight;
  std::span<const int> items;  // command ids in button order, TOOLBAR_SEPARATOR between groups
};

// The toolbar with that number, or null.
const ToolbarResource* FindToolbarResource(int id);
