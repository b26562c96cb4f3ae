// The right-click menu of the drawing at the "Command:" prompt. With nothing selected: the host's
// own items and, for each registered default menu, a submenu under its application name. With a
// selection of one class: the items of the object menus registered for that class (or a class it
// derives from) and the host's items for a selection. Module menus are asked for their popup
// (getMenuContext), updated (OnUpdateMenu) just before the menu shows, and told the chosen item's
// own id (onCommand).
#pragma once
#include <QCoreApplication>
#include <QPoint>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace wb::editor {
class Host;
}

namespace wb::gui {

class ContextMenuPresenter {
    Q_DECLARE_TR_FUNCTIONS(ContextMenuPresenter)
public:
    explicit ContextMenuPresenter(editor::Host& host) : m_host(host) {}

    // Shows the menu and acts on the choice. A host item comes back as the line to type into the
    // command line; a module item has been handed to its module.
    std::optional<std::string> popUp(const QPoint& globalPosition, QWidget* parent);

private:
    editor::Host& m_host;
};

}  // namespace wb::gui
