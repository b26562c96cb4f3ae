// Rendering 50,000 TEXT to a 1920x1080 PNG, as the user waits for it: whole `zendry --render`
// processes against Debian's LibreCAD converting the same file (librecad dxf2pdf under the
// offscreen platform, then pdftoppm to a 1920x1080 PNG), in turns within one run, five turns;
// prints the medians and how many times as long LibreCAD takes. Several zendry builds can be
// compared in the same turns (--zendry PATH, repeated). Also times our layout and drawing
// alone, in process, on the drawing already loaded.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "text_drawing_file.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/gui/RenderCommand.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTexts = 50000;
constexpr int kTurns = 5;
const QSize kImage(1920, 1080);

const fs::path& workFolder()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("zendry-render-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

const std::string& drawingFile()
{
    static const std::string path = [] {
        const std::string file = (workFolder() / "texts.dxf").string();
        if (!writeTextDrawing(file, kTexts))
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return file;
    }();
    return path;
}

void ZendryLayoutAndDraw(benchmark::State& state)
{
    auto loaded = wb::dxf::loadDrawing(drawingFile());
    if (!loaded) {
        state.SkipWithError(loaded.error().message.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(wb::gui::renderDrawing(**loaded, kImage, std::nullopt, wb::render::FontLibrary::shared()));
}
BENCHMARK(ZendryLayoutAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Seconds the shell command takes, as a whole; negative when it fails.
double secondsOf(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Contender {
    std::string name;
    std::string command;
    std::vector<double> seconds;
};

// Whole processes in turns, so that a busy spell of the machine falls on all alike.
void compareWholeProcesses(const std::vector<std::string>& zendries)
{
    std::vector<Contender> contenders;
    for (const std::string& zendry : zendries)
        contenders.push_back({zendry + " --render",
                              "QT_QPA_PLATFORM=offscreen '" + zendry + "' --render '" + drawingFile() + "' -o '" +
                                  (workFolder() / "zendry.png").string() + "' --size 1920x1080 2>/dev/null",
                              {}});
    const fs::path copy = workFolder() / "librecad.dxf";
    fs::copy_file(drawingFile(), copy, fs::copy_options::overwrite_existing);
    contenders.push_back({"LibreCAD dxf2pdf + pdftoppm",
                          "cd '" + workFolder().string() +
                              "' && QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a librecad.dxf >/dev/null 2>&1"
                              " && pdftoppm -png -singlefile -scale-to-x 1920 -scale-to-y 1080 librecad.pdf librecad",
                          {}});
    for (int turn = 0; turn < kTurns; ++turn)
        for (Contender& contender : contenders) {
            const double seconds = secondsOf(contender.command);
            if (seconds < 0.0) {
                std::fprintf(stderr, "%s failed (LibreCAD needs the Debian packages librecad, poppler-utils)\n",
                             contender.name.c_str());
                return;
            }
            contender.seconds.push_back(seconds);
        }
    const double theirs = median(contenders.back().seconds);
    std::printf("\n%d TEXT to a %dx%d PNG, whole processes, medians of %d turns:\n", kTexts, kImage.width(),
                kImage.height(), kTurns);
    std::printf("  %-60s %8.2f s\n", contenders.back().name.c_str(), theirs);
    for (std::size_t i = 0; i + 1 < contenders.size(); ++i) {
        const double ours = median(contenders[i].seconds);
        std::printf("  %-60s %8.3f s  LibreCAD takes %.1f times as long\n", contenders[i].name.c_str(), ours,
                    theirs / ours);
    }
}

// The zendry beside this benchmark.
std::string zendryBeside()
{
    return (fs::read_symlink("/proc/self/exe").parent_path() / "zendry").string();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> zendries;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zendry") == 0 && i + 1 < argc)
            zendries.push_back(fs::absolute(argv[++i]).string());
        else
            rest.push_back(argv[i]);
    }
    if (zendries.empty())
        zendries.push_back(zendryBeside());
    int restCount = static_cast<int>(rest.size());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(restCount, rest.data());
    wb::render::FontLibrary::shared().setMessageSink({});
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    compareWholeProcesses(zendries);
    std::error_code ignored;
    fs::remove_all(workFolder(), ignored);
    benchmark::Shutdown();
    return 0;
}
