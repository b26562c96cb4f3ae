/*
 * Builds the menu bar once, in the constructor, and passes each choice on: to a callback in
 * MenuHandlers, or, for an application's menu, to the context object that the application
 * registered. refreshApplicationMenus() can be called again later and adds only what is new. The
 * recent files and the application menus are filled each time they open, so they show the state of
 * that moment.
 */
#include "workbench/gui/MainMenus.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/Host.h"

namespace wb::gui {

// The handlers are called without a test for emptiness, and an empty std::function throws when
// called, so each one must be set before its item can be chosen.
MainMenus::MainMenus(QMainWindow& window, editor::Host& host, MenuHandlers handlers)
    : QObject(&window), m_window(window), m_host(host), m_handlers(std::move(handlers))
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    m_fileItems.push_back(file->addAction(tr("&New"), QKeySequence::New, [this] { m_handlers.newDrawing(); }));
    m_fileItems.push_back(file->addAction(tr("&Open…"), QKeySequence::Open, [this] { m_handlers.open(); }));
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    recent->setObjectName(QStringLiteral("recentMenu"));
    // The submenu's own action goes into the list, so disabling it closes the whole submenu.
    m_fileItems.push_back(recent->menuAction());
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecent(recent); });
    file->addSeparator();
    m_fileItems.push_back(file->addAction(tr("&Save"), QKeySequence::Save, [this] { m_handlers.save(); }));
    m_fileItems.push_back(file->addAction(tr("Save &As…"), QKeySequence::SaveAs, [this] { m_handlers.saveAs(); }));
    file->addSeparator();
    m_fileItems.push_back(file->addAction(tr("&Print…"), QKeySequence::Print, [this] { m_handlers.print(); }));
    m_fileItems.push_back(file->addAction(tr("Export to P&DF…"), [this] { m_handlers.exportPdf(); }));
    file->addSeparator();
    // Exit is not put into m_fileItems, so it stays usable while a command is running.
    file->addAction(tr("E&xit"), QKeySequence::Quit, [this] { m_handlers.exit(); });

    QMenu* edit = bar->addMenu(tr("&Edit"));
    commandItem(edit, tr("&Undo"), "_U", QKeySequence::Undo);
    commandItem(edit, tr("&Redo"), "_REDO", QKeySequence(Qt::CTRL | Qt::Key_Y));
    edit->addSeparator();
    commandItem(edit, tr("&Erase"), "_ERASE", QKeySequence::Delete);

    QMenu* view = bar->addMenu(tr("&View"));
    commandItem(view, tr("Zoom &Window"), "_ZOOM _W");
    commandItem(view, tr("Zoom &Previous"), "_ZOOM _P");
    commandItem(view, tr("Zoom &Extents"), "_ZOOM _E");
    view->addSeparator();
    commandItem(view, tr("&Regenerate"), "_REGEN");
    view->addSeparator();
    commandItem(view, tr("&Model Space"), "_TILEMODE 1");
    commandItem(view, tr("&Paper Space"), "_TILEMODE 0");

    QMenu* draw = bar->addMenu(tr("&Draw"));
    commandItem(draw, tr("&Line"), "_LINE");
    commandItem(draw, tr("&Text"), "_TEXT");
    QMenu* modify = bar->addMenu(tr("&Modify"));
    commandItem(modify, tr("&Erase"), "_ERASE");
    commandItem(modify, tr("&Move"), "_MOVE");
    QMenu* format = bar->addMenu(tr("F&ormat"));
    commandItem(format, tr("Text &Style"), "_STYLE");
    commandItem(format, tr("&Layer"), "_LAYER");
    commandItem(format, tr("&UCS Origin"), "_UCS");

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(tr("Zendry &Help"), QKeySequence::HelpContents, [this] { m_handlers.help(); });
    help->addAction(tr("&About Zendry"), [this] { m_handlers.about(); });
    // Must be set before refreshApplicationMenus(), which inserts menus in front of this action;
    // with a null action they would land after Help.
    m_helpMenu = help->menuAction();
    refreshApplicationMenus();
}

// The line is copied into the callback and also kept as the action's data, where it can be read
// without triggering the item.
QAction* MainMenus::commandItem(QMenu* menu, const QString& text, const std::string& line, const QKeySequence& keys)
{
    QAction* action = menu->addAction(text, keys, [this, line] { m_handlers.command(line); });
    action->setData(QString::fromStdString(line));
    return action;
}

void MainMenus::setAtCommandPrompt(bool atPrompt)
{
    for (QAction* item : m_fileItems)
        item->setEnabled(atPrompt);
}

void MainMenus::fillRecent(QMenu* menu)
{
    menu->clear();
    const QStringList paths = m_handlers.recentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // The first path, ending in house.dwg, reads "1 house.dwg" with 1 as its access key. The
        // number is filled in before the name, so a "%1" within a file name is not replaced.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()),
                                        [this, path] { m_handlers.openRecent(path); });
        item->setToolTip(path);
        item->setData(path);
    }
    // A disabled line stands in for an empty list.
    if (paths.isEmpty())
        menu->addAction(tr("No recent drawings"))->setEnabled(false);
}

void MainMenus::refreshApplicationMenus()
{
    for (const editor::ContextMenus::Entry& entry : m_host.contextMenus().menusFor({})) {
        // One menu serves all entries of the same application, so a name already in m_applications
        // is passed over, as is an entry without a name.
        if (entry.appName.empty() ||
            std::find(m_applications.begin(), m_applications.end(), entry.appName) != m_applications.end())
            continue;
        m_applications.push_back(entry.appName);
        auto* menu = new QMenu(QString::fromStdString(entry.appName), m_window.menuBar());
        menu->setObjectName(QStringLiteral("applicationMenu"));
        m_window.menuBar()->insertMenu(m_helpMenu, menu);
        // Copied because the callback runs long after this loop, when `entry` no longer exists.
        const std::string appName = entry.appName;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, appName] { fillApplicationMenu(menu, appName); });
    }
}

void MainMenus::fillApplicationMenu(QMenu* menu, const std::string& appName)
{
    menu->clear();
    for (const editor::ContextMenus::Entry& entry : m_host.contextMenus().menusFor({})) {
        if (entry.appName != appName)
            continue;
        // The calls below run the module's code, so its module is made the current one until this
        // pass of the loop ends.
        const editor::CurrentModule::Scope calling(m_host.currentModule(), entry.module);
        void* handle = entry.context->getMenuContext(nullptr, {});
        // The context returns a pointer to a menu handle, not the handle itself, hence the extra
        // dereference. OnUpdateMenu() is called even when there is no popup.
        const HMENU popup = handle ? *static_cast<HMENU*>(handle) : nullptr;
        entry.context->OnUpdateMenu();
        if (!popup)
            continue;
        for (QAction* item : popup->actions()) {
            // Only plain items are copied; separators and submenus are left out.
            if (item->isSeparator() || item->menu())
                continue;
            // The popup's actions stay with the module and copies are shown. They are made after
            // OnUpdateMenu(), so text and enabled state are the ones it has just set; the data
            // carries the id for onCommand().
            QAction* copy = menu->addAction(item->text());
            copy->setEnabled(item->isEnabled());
            copy->setData(item->data());
            AcEdUIContext* context = entry.context;
            const editor::ModuleRef module = entry.module;
            const Adesk::UInt32 id = item->data().toUInt();
            // The inner block ends the module's scope before moduleItemChosen() is called, so the
            // input the item queued does not start while that module is still the current one.
            connect(copy, &QAction::triggered, this, [this, context, module, id] {
                {
                    const editor::CurrentModule::Scope calling(m_host.currentModule(), module);
                    context->onCommand(id);
                }
                m_handlers.moduleItemChosen();
            });
        }
    }
}

}  // namespace wb::gui
