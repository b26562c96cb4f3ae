#include "workbench/gui/RunWindow.h"

#include <QGuiApplication>
#include <QMainWindow>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Transcript.h"
#include "workbench/gui/MainWindow.h"
#include "workbench/gui/Translations.h"
#include "workbench/gui/WorkbenchWindow.h"
#include "workbench/input/GuiInputSource.h"
#include "workbench/input/SessionRunner.h"
#include "workbench/platform/ProcessKeyboard.h"

namespace wb::gui {

int runWindow(const WindowOptions& options)
{
    installTranslations();
    // The keyboard calls read the display's own keyboard (XKB on X11), not the test keyboard.
    platform::useKeyboard(platform::keyboardForPlatform(QGuiApplication::platformName().toStdString()));
    {
        editor::Host host;
        input::GuiInputSource input([&host] { return host.commandLine().wantsToRunQueued(); });
        auto* frame = qobject_cast<QMainWindow*>(mainWindow());
        if (!frame)
            return 1;
        WorkbenchWindow window(host, *frame, input);
        window.show();
        if (options.drawing)
            window.openDrawing(QString::fromStdString(*options.drawing));
        if (options.loadAddon)
            input::loadBundledAddon();
        window.refresh();
        host.commandLine().setInput(&input);
        host.commandLine().run();
        host.commandLine().setInput(nullptr);
        host.transcript().finish();
    }
    closeMainWindow();
    return 0;
}

}  // namespace wb::gui
