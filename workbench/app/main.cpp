// zendry: the workbench host.
//   zendry [DRAWING] [--no-addon]                           the drawing window
//   zendry --script FILE [DRAWING] [-o OUT] [--no-addon]   a headless session
//   zendry --dump DRAWING                                  the drawing as JSON lines
//   zendry --check-text [--fix-layout] DRAWING...          unknown and wrong-layout words as TSV
//   zendry --render DRAWING -o OUT.png|.pdf|.svg [--size WxH] [--window x1,y1,x2,y2]
//          [--background white|black]                      an image or page of it
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "workbench/app/CheckTextCommand.h"
#include "workbench/app/DumpCommand.h"
#include "workbench/app/Options.h"
#include "workbench/editor/MainWindow.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/gui/RenderCommand.h"
#include "workbench/gui/RunWindow.h"
#include "workbench/input/SessionRunner.h"
#include "workbench/platform/ProcessKeyboard.h"

namespace {

// --render finds fonts where the host's acedFindFile finds files.
std::vector<std::string> supportFolders(const std::filesystem::path& drawingFolder)
{
    wb::editor::SupportPath support;
    support.setDrawingFolder(drawingFolder);
    std::vector<std::string> folders;
    for (const std::filesystem::path& folder : support.folders())
        folders.push_back(folder.string());
    return folders;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto rendered = wb::gui::renderCommandLine(argc, argv, supportFolders))
        return *rendered;
    if (const auto checked = wb::app::checkTextCommandLine(argc, argv))
        return *checked;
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
        QApplication application(argc, argv);
        // The keyboard calls read the display's own keyboard (XKB on X11), not the test keyboard.
        wb::platform::useKeyboard(wb::platform::keyboardForPlatform(QGuiApplication::platformName().toStdString()));
        return wb::gui::runWindow({options->drawing, options->loadAddon});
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
    wb::editor::closeMainWindow();
    return status;
}
