#include "workbench/render/RenderCommand.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "workbench/dxf/DrawingReader.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/DrawingRenderer.h"
#include "workbench/render/ViewWindow.h"

namespace wb::render {

namespace {

constexpr int kMaxImageSide = 20000;

const char* const kUsage = "usage: zendry --render DRAWING -o OUT.png [--size WxH] [--window x1,y1,x2,y2]\n";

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
    Box window;
    window.add(QPointF(values[0], values[1]));
    window.add(QPointF(values[2], values[3]));
    return window;
}

// The image written beside its final name first, so a failed write leaves no half image.
bool saveWhole(const QImage& image, const std::string& path)
{
    const std::filesystem::path target(path);
    std::string format = target.extension().string();
    format = format.empty() ? "png" : format.substr(1);
    const std::string temporary = path + ".part";
    if (!image.save(QString::fromStdString(temporary), format.c_str())) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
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
        } else if (word == "-o" || word == "--size" || word == "--window") {
            if (!hasValue)
                return word + " needs a value";
            const std::string& value = words[++i];
            if (word == "-o") {
                options.output = value;
            } else if (word == "--size") {
                const auto size = parseSize(value);
                if (!size)
                    return "--size " + value + ": expected WIDTHxHEIGHT in pixels, 1 to " + std::to_string(kMaxImageSide);
                options.size = *size;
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
        return std::string("no output image given (-o OUT.png)");
    return options;
}

QImage renderDrawing(const AcDbDatabase& database, const QSize& size, const std::optional<Box>& window,
                     FontLibrary& fonts)
{
    const DrawingContext context(database, fonts);
    const ModelSpaceScene scene = collectModelSpace(context);
    const Box shown = window ? *window : windowAround(scene.extents);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toDevice = fitWindow(shown, size);
    // What the image shows, in drawing units (wider than the window along one axis).
    const QTransform toDrawing = toDevice.inverted();
    Box visible;
    visible.add(toDrawing.map(QPointF(0, 0)));
    visible.add(toDrawing.map(QPointF(size.width(), size.height())));
    paintScene(painter, scene, toDevice, visible, Qt::black);
    painter.end();
    return image;
}

int renderCommand(const RenderOptions& options, const SupportFolders& supportFolders)
{
    auto loaded = wb::dxf::loadDrawing(options.drawing);
    if (!loaded) {
        std::fprintf(stderr, "zendry --render: %s\n", loaded.error().message.c_str());
        return 1;
    }
    if (supportFolders)
        FontLibrary::shared().setSupportFolders(supportFolders(std::filesystem::absolute(options.drawing).parent_path()));
    const QImage image = renderDrawing(**loaded, options.size, options.window, FontLibrary::shared());
    if (!saveWhole(image, options.output)) {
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

}  // namespace wb::render
