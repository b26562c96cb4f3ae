// Where the user's settings of the workbench live (QSettings, organisation "Zendry", application
// "Workbench"), and the window's geometry and dock layout kept there between sessions.
#pragma once
#include <memory>

class QMainWindow;
class QSettings;

namespace wb::gui {

std::unique_ptr<QSettings> userSettings();

void restoreWindowState(QMainWindow& window, QSettings& settings);
void saveWindowState(const QMainWindow& window, QSettings& settings);

}  // namespace wb::gui
