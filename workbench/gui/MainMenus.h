// The window's menu bar: File (New, Open, Save, Save As, recent drawings, Exit), Edit (Undo and
// Redo of whole commands), View (zoom, regenerate, model or paper space), Draw, Modify and Format
// with the basic commands, one menu for each application that registered a default menu, and
// Help (the workbench's own page, F1). Items that stand for commands type them into the command
// line; file items call back.
#pragma once
#include <QObject>
#include <QKeySequence>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace wb::editor {
class Host;
}

namespace wb::gui {

struct MenuHandlers {
    std::function<void(const std::string&)> command;  // a line for the command line
    std::function<void()> newDrawing;
    std::function<void()> open;
    std::function<void(const QString&)> openRecent;
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> print;
    std::function<void()> exportPdf;
    std::function<void()> exit;
    std::function<void()> about;
    std::function<void()> help;
    std::function<QStringList()> recentFiles;
    std::function<void()> moduleItemChosen;  // an application's item ran: let its queued input run
};

class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(QMainWindow& window, editor::Host& host, MenuHandlers handlers);

    // Items that need the "Command:" prompt (file items) are usable only there.
    void setAtCommandPrompt(bool atPrompt);
    // Adds menus for applications that registered default menus since the last call.
    void refreshApplicationMenus();

private:
    QAction* commandItem(QMenu* menu, const QString& text, const std::string& line, const QKeySequence& keys = {});
    void fillRecent(QMenu* menu);
    void fillApplicationMenu(QMenu* menu, const std::string& appName);

    QMainWindow& m_window;
    editor::Host& m_host;
    MenuHandlers m_handlers;
    std::vector<QAction*> m_fileItems;
    QAction* m_helpMenu = nullptr;
    std::vector<std::string> m_applications;
};

}  // namespace wb::gui
