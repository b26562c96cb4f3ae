#pragma once
// A dialog's routing table: which handler member a notification of a control, or a command,
// reaches. An event without a row takes the default course (nothing happens).

#include <span>

// The kinds of event a control or command sends to its dialog.
enum class Notify {
  Command,     // a toolbar button, a menu item, or a key the dialog maps to a command
  Change,      // the text of an edit box changed
  SelEndOk,    // an item of a combo box's list was chosen
  EditChange,  // the user edited the text of a combo box
  Clicked,     // a push button or a clickable label
  DropDown,    // the arrow beside a toolbar button
};

template <class Dialog>
struct MessageMapEntry {
  Notify notify;
  int id;
  void (Dialog::*handler)();
};

// Runs the row for the event; false when there is none.
template <class Dialog>
bool RouteMessage(Dialog& dialog, std::span<const MessageMapEntry<Dialog>> map, Notify notify, int id) {
  for (const MessageMapEntry<Dialog>& entry : map) {
    if (entry.notify == notify && entry.id == id) {
      (dialog.*entry.handler)();
      return true;
    }
  }
  return false;
}
