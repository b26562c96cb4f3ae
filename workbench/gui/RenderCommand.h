// zendry --render DRAWING -o OUT.png|OUT.pdf|OUT.svg [--layout NAME] [--size WxH]
// [--window x1,y1,x2,y2] [--background white|black]: the drawing's model space, or a layout
// with its viewports, drawn headless by the same painter as the window — into an image, or as
// vectors into a PDF or SVG page. Without a window, the whole of the space (a layout's sheet
// among it); a layout's PDF without --size is its sheet at its size on paper. White unless the
// background says black. Messages about missing fonts go to
// standard error, one for each font.
#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/dbmain.h"
#include "workbench/gui/Graphics.h"
#include "workbench/render/FontLibrary.h"

namespace wb::gui {

struct RenderOptions {
    std::string drawing;
    std::string output;
    QSize size{1920, 1080};
    std::optional<Box> window;  // drawing units
    QColor background{Qt::white};
    std::string layout{};  // empty or "Model": model space
    bool sizeGiven = false;
};

// The words after the program name; a message naming the bad word or value when they are wrong.
std::variant<RenderOptions, std::string> parseRenderOptions(const std::vector<std::string>& words);

// Model space of `database` in an image of `size`; `window` in drawing units, else the extents.
QImage renderDrawing(const AcDbDatabase& database, const QSize& size, const std::optional<Box>& window,
                     render::FontLibrary& fonts, const QColor& background = Qt::white, AcDbObjectId space = {});

// The folders fonts are looked for in first, for a drawing in `drawingFolder` (the host's
// support path); none when not given.
using SupportFolders = std::function<std::vector<std::string>(const std::filesystem::path& drawingFolder)>;

// The whole command: loads the drawing, draws it and writes the file (whole or not at all).
// Returns the exit status: 0 done, 1 the drawing or the output failed, 2 bad arguments.
int renderCommand(const RenderOptions& options, const SupportFolders& supportFolders = {});
// For main(): the command when the words ask for --render, else nullopt.
std::optional<int> renderCommandLine(int argc, char** argv, const SupportFolders& supportFolders = {});

}  // namespace wb::gui
