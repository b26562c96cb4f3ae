// What a session does to the open modal dialog or popup menu, as a user would: type into the
// focused control, press keys, focus and click controls and toolbar buttons, open a button's
// drop-down and choose a menu item, and show the state of every control. Controls are found by
// their "controlId" property; menu items by the id in QAction::data(). Each call returns why it
// could not be done, or nothing.
#pragma once
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace wb::input {

using Refusal = std::optional<std::string>;

class DialogDriver {
public:
    // The visible modal dialog (or message box) the user would be working in, if any.
    static QWidget* openDialog();
    static QMenu* openPopup();

    static Refusal type(const std::string& utf8);
    static Refusal key(const std::string& keys);
    static Refusal escape();
    static Refusal focus(int id);
    static Refusal click(int id);
    static Refusal dropDown(int id);
    static Refusal chooseMenuItem(int id);
    // One line per control (id, kind, text, selection, enabled, checked), then the toolbar
    // buttons; for a popup its items. UTF-8, each line ending with "\n".
    static std::string show();

    static QWidget* control(int id);
};

}  // namespace wb::input
