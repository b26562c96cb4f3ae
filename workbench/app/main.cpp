// zendry: the workbench host.
//   zendry --script FILE [DRAWING] [-o OUT] [--no-addon]   a headless session
//   zendry --dump DRAWING                                  the drawing as JSON lines
#include <QApplication>
#include <cstdio>

#include "workbench/app/Options.h"
#include "workbench/app/DumpCommand.h"
#include "workbench/gui/MainWindow.h"
#include "workbench/input/SessionRunner.h"

int main(int argc, char** argv)
{
    std::string error;
    const auto options = wb::app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zendry: %s\n%s", error.c_str(), wb::app::usage());
        return 2;
    }
    if (options->mode == wb::app::Mode::Help) {
        std::fputs(wb::app::usage(), stdout);
        return 0;
    }
    if (options->mode == wb::app::Mode::Window) {
        std::fprintf(stderr, "zendry: the drawing window is not built yet; run a session with --script FILE\n");
        return 2;
    }
    // Sessions and dumps run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int status = 0;
    if (options->mode == wb::app::Mode::Dump)
        status = wb::app::dumpDrawingFile(*options->drawing);
    else
        status = wb::input::runSession(
            {options->script, options->drawing, options->output, options->loadAddon});
    wb::gui::closeMainWindow();
    return status;
}
