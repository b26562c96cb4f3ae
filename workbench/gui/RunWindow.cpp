#include "workbench/gui/RunWindow.h"

#include <QMainWindow>

#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/MainWindow.h"
#include "workbench/gui/Autosave.h"
#include "workbench/gui/Translations.h"
#include "workbench/gui/WorkbenchWindow.h"
#include "workbench/input/GuiInputSource.h"
#include "workbench/input/SessionRunner.h"

namespace wb::gui {

int runWindow(const WindowOptions& options)
{
    installTranslations();
    {
        editor::Host host;
        input::GuiInputSource input([&host] { return host.commandLine().wantsToRunQueued(); });
        auto* frame = qobject_cast<QMainWindow*>(editor::mainWindow());
        if (!frame)
            return 1;
        WorkbenchWindow window(host, *frame, input);
        window.show();
        const auto recovered = offerRecovery([&](const LeftBehindCopy& copy) { return askToOpenCopy(frame, copy); });
        if (recovered)
            window.openRecovered(*recovered);
        else if (options.drawing)
            window.openDrawing(QString::fromStdString(*options.drawing));
        if (options.loadAddon)
            input::loadBundledAddon();
        window.refresh();
        host.commandLine().setInput(&input);
        host.commandLine().run();
        host.commandLine().setInput(nullptr);
        host.transcript().finish();
    }
    editor::closeMainWindow();
    return 0;
}

}  // namespace wb::gui
