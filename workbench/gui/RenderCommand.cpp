#include "workbench/gui/RenderCommand.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/gui/DrawingOutput.h"
#include "workbench/gui/Scene.h"
#include "workbench/render/Layouts.h"

namespace wb::gui {

using render::FontLibrary;

namespace {

constexpr int kMaxImageSide = 20000;

// Qt's PNG quality for zlib's fastest level: a drawing's large plain areas still pack small.
constexpr int kPngFastestCompression = 80;

constexpr double MM_PER_PIXEL = 25.4 / 96.0;  // a page for PDF is as large as the image would be on a screen

const char* const kUsage = "usage: zendry --render DRAWING -o OUT.png|OUT.pdf|OUT.svg [--layout NAME] [--size WxH] "
                           "[--window x1,y1,x2,y2] [--background white|black]\n";

std::optional<QSize> parseSize(const std::string& text)
{
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    std::istringstream in(text);
    if (!(in >> width >> separator >> height) || (separator != 'x' && separator != 'X') || (in >> rest))
        return std::nullopt;
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        return std::nullopt;
    return QSize(width, height);
}

std::optional<QColor> parseBackground(const std::string& text)
{
    if (text == "white")
        return QColor(Qt::white);
    if (text == "black")
        return QColor(Qt::black);
    return std::nullopt;
}

bool isModel(const std::string& name)
{
    return name.empty() || QString::fromStdString(name).compare(QStringLiteral("Model"), Qt::CaseInsensitive) == 0;
}

// The layout of that name (not case-sensitive); model space as a layout without a sheet.
std::optional<render::Layout> layoutNamed(const db::DatabaseImpl& db, const std::string& name)
{
    if (isModel(name))
        return render::Layout{"Model", 0, db.modelSpace(), std::nullopt, 1.0};
    for (render::Layout& layout : render::paperLayouts(db))
        if (QString::fromStdString(layout.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return std::move(layout);
    return std::nullopt;
}

std::string layoutNames(const db::DatabaseImpl& db)
{
    std::string out = "Model";
    for (const render::Layout& layout : render::paperLayouts(db))
        out += ", " + layout.name;
    return out;
}

std::string extensionOf(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

std::optional<Box> parseWindow(const std::string& text)
{
    double values[4] = {};
    std::istringstream in(text);
    for (int i = 0; i < 4; ++i) {
        char comma = 0;
        if (!(in >> values[i]) || !std::isfinite(values[i]) || (i < 3 && (!(in >> comma) || comma != ',')))
            return std::nullopt;
    }
    char rest = 0;
    if (in >> rest || values[0] == values[2] || values[1] == values[3])
        return std::nullopt;
    return Box{{std::min(values[0], values[2]), std::min(values[1], values[3])},
               {std::max(values[0], values[2]), std::max(values[1], values[3])}};
}

// The output written beside its final name first, so a failed write leaves no half file.
bool writeWhole(const std::string& path, const std::function<bool(const QString&)>& write)
{
    const std::string temporary = path + ".part";
    if (!write(QString::fromStdString(temporary))) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec)
        std::filesystem::remove(temporary, ec);
    return !ec;
}

}  // namespace

std::variant<RenderOptions, std::string> parseRenderOptions(const std::vector<std::string>& words)
{
    RenderOptions options;
    bool render = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == "--render") {
            render = true;
        } else if (word == "-o" || word == "--layout" || word == "--size" || word == "--window" || word == "--background") {
            if (!hasValue)
                return word + " needs a value";
            const std::string& value = words[++i];
            if (word == "-o") {
                options.output = value;
            } else if (word == "--layout") {
                options.layout = value;
            } else if (word == "--size") {
                const auto size = parseSize(value);
                if (!size)
                    return "--size " + value + ": expected WIDTHxHEIGHT in pixels, 1 to " + std::to_string(kMaxImageSide);
                options.size = *size;
                options.sizeGiven = true;
            } else if (word == "--background") {
                const auto background = parseBackground(value);
                if (!background)
                    return "--background " + value + ": expected white or black";
                options.background = *background;
            } else {
                options.window = parseWindow(value);
                if (!options.window)
                    return "--window " + value + ": expected x1,y1,x2,y2 with x1 != x2 and y1 != y2";
            }
        } else if (!word.empty() && word.front() == '-') {
            return "unknown option " + word;
        } else if (options.drawing.empty()) {
            options.drawing = word;
        } else {
            return "more than one drawing: " + options.drawing + " and " + word;
        }
    }
    if (!render)
        return std::string("--render missing");
    if (options.drawing.empty())
        return std::string("no drawing given");
    if (options.output.empty())
        return std::string("no output given (-o OUT.png, OUT.pdf or OUT.svg)");
    return options;
}

QImage renderDrawing(const AcDbDatabase& database, const QSize& size, const std::optional<Box>& window,
                     FontLibrary& fonts, const QColor& background, AcDbObjectId space)
{
    Scene scene;
    scene.rebuild(database, space.isNull() ? wb::db::impl(database).modelSpace() : space, &fonts);
    return sceneImage(scene, outputWindow(scene, window), size, background);
}

int renderCommand(const RenderOptions& options, const SupportFolders& supportFolders)
{
    std::string error;
    const std::unique_ptr<AcDbDatabase> loaded = wb::editor::loadDrawing(options.drawing, error);
    if (!loaded) {
        std::fprintf(stderr, "zendry --render: %s\n", error.c_str());
        return 1;
    }
    if (supportFolders)
        FontLibrary::shared().setSupportFolders(supportFolders(std::filesystem::absolute(options.drawing).parent_path()));
    const std::optional<render::Layout> layout = layoutNamed(wb::db::impl(*loaded), options.layout);
    if (!layout) {
        std::fprintf(stderr, "zendry --render: %s has no layout %s (it has %s)\n", options.drawing.c_str(),
                     options.layout.c_str(), layoutNames(wb::db::impl(*loaded)).c_str());
        return 1;
    }
    Scene scene;
    scene.rebuild(*loaded, layout->block);
    const bool wholeSheet = layout->sheet && !options.window && !options.sizeGiven;
    const Box shown = wholeSheet ? *layout->sheet : outputWindow(scene, options.window);
    const QSizeF page = wholeSheet ? QSizeF(shown.max.x - shown.min.x, shown.max.y - shown.min.y) * layout->millimetresPerUnit
                                   : QSizeF(options.size) * MM_PER_PIXEL;
    const std::string extension = extensionOf(options.output);
    const bool written = writeWhole(options.output, [&](const QString& path) {
        if (extension == ".pdf")
            return writeScenePdf(scene, shown, page, path, options.background);
        if (extension == ".svg")
            return writeSceneSvg(scene, shown, options.size, path, options.background);
        const std::string format = extension.empty() ? "png" : extension.substr(1);
        const QImage image = sceneImage(scene, shown, options.size, options.background);
        return format == "png" ? image.save(path, "png", kPngFastestCompression) : image.save(path, format.c_str());
    });
    if (!written) {
        std::fprintf(stderr, "zendry --render: %s cannot be written\n", options.output.c_str());
        return 1;
    }
    return 0;
}

std::optional<int> renderCommandLine(int argc, char** argv, const SupportFolders& supportFolders)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (std::find(words.begin(), words.end(), "--render") == words.end())
        return std::nullopt;
    const auto parsed = parseRenderOptions(words);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "zendry --render: %s\n%s", error->c_str(), kUsage);
        return 2;
    }
    // Drawing needs Qt's font machinery but no display.
    std::unique_ptr<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return renderCommand(std::get<RenderOptions>(parsed), supportFolders);
}

}  // namespace wb::gui
