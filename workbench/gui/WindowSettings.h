// Where the user's settings of the workbench live (QSettings, organisation "Zendry", application
// "Workbench"), the window's geometry and dock layout kept there between sessions, and the
// double-click actions (group "DoubleClickActions": a command line for each kind of object).
#pragma once
#include <memory>

class QMainWindow;
class QSettings;

namespace wb::editor {
class DoubleClickActions;
}

namespace wb::gui {

std::unique_ptr<QSettings> userSettings();

void restoreWindowState(QMainWindow& window, QSettings& settings);
void saveWindowState(const QMainWindow& window, QSettings& settings);

// Takes the user's double-click actions; a kind the settings do not name yet is written there with
// its default, so the user finds what to change.
void loadDoubleClickActions(QSettings& settings, editor::DoubleClickActions& actions);

}  // namespace wb::gui
