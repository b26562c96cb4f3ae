// The main toolbar: the common commands (new, open, save, undo, redo, line, text, erase, move,
// zoom extents, Зендри) as buttons with icons of the workbench's own, drawn here.
#pragma once
#include <QObject>
#include <functional>
#include <string>

class QMainWindow;
class QToolBar;

namespace wb::gui {

struct MenuHandlers;

class MainToolbar : public QObject {
    Q_OBJECT
public:
    // The buttons act as the menus' items do.
    MainToolbar(QMainWindow& window, const MenuHandlers& handlers);

    QToolBar& bar() { return *m_bar; }

private:
    QToolBar* m_bar;
};

}  // namespace wb::gui
