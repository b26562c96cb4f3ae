/*
 * Keeps one window in a function-local static, built by whichever accessor is called first; the
 * view is its central widget and is destroyed with it. After closeMainWindow empties the holder, a
 * later accessor call builds a new window, so pointers from before must not be kept.
 */
#include "workbench/editor/MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <memory>

namespace wb::editor {
namespace {

std::unique_ptr<QMainWindow>& window()
{
    static std::unique_ptr<QMainWindow> main;
    return main;
}

QMainWindow* ensureWindow()
{
    // Qt widgets cannot be made without a QApplication, so both accessors return null until there
    // is one.
    if (!QApplication::instance())
        return nullptr;
    auto& main = window();
    if (!main) {
        main = std::make_unique<QMainWindow>();
        main->setWindowTitle(QStringLiteral("Zendry"));
        auto* view = new QWidget(main.get());
        view->setObjectName(QStringLiteral("drawingView"));
        main->setCentralWidget(view);
    }
    return main.get();
}

}  // namespace

QWidget* mainWindow() { return ensureWindow(); }

QWidget* drawingView()
{
    QMainWindow* main = ensureWindow();
    return main ? main->centralWidget() : nullptr;
}

void closeMainWindow() { window().reset(); }

}  // namespace wb::editor
