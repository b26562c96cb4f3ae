// Rendering 50,000 TEXT to a 1920x1080 PNG: zendry --render (in process: load, lay out, draw,
// write) against Debian's LibreCAD converting the same file (librecad dxf2pdf under the
// offscreen platform, then pdftoppm to a 1920x1080 PNG), in one run. Prints the times and the
// ratio. Also times our layout and drawing alone, on the drawing already loaded.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "text_drawing_file.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/gui/RenderCommand.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTexts = 50000;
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

void ZendryRenderCommand(benchmark::State& state)
{
    const wb::gui::RenderOptions options{drawingFile(), (workFolder() / "zendry.png").string(), kImage, std::nullopt};
    for (auto _ : state)
        if (wb::gui::renderCommand(options) != 0)
            state.SkipWithError("zendry --render failed");
}
BENCHMARK(ZendryRenderCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

void LibreCadConversion(benchmark::State& state)
{
    const fs::path copy = workFolder() / "librecad.dxf";
    fs::copy_file(drawingFile(), copy, fs::copy_options::overwrite_existing);
    const std::string convert = "cd '" + workFolder().string() +
                                "' && QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a librecad.dxf >/dev/null 2>&1"
                                " && pdftoppm -png -singlefile -scale-to-x 1920 -scale-to-y 1080 librecad.pdf librecad";
    for (auto _ : state)
        if (std::system(convert.c_str()) != 0 || !fs::exists(workFolder() / "librecad.png"))
            state.SkipWithError("librecad dxf2pdf or pdftoppm failed (Debian packages librecad, poppler-utils)");
}
BENCHMARK(LibreCadConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Keeps the time per iteration of every benchmark for the ratio printed at the end.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000.0;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    wb::render::FontLibrary::shared().setMessageSink({});
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const auto ours = recorder.seconds.find("ZendryRenderCommand/iterations:3/real_time");
    const auto theirs = recorder.seconds.find("LibreCadConversion/iterations:1/real_time");
    if (ours != recorder.seconds.end() && theirs != recorder.seconds.end())
        std::printf("\n%d TEXT to a %dx%d PNG: zendry --render %.2f s, LibreCAD dxf2pdf + pdftoppm %.2f s; "
                    "LibreCAD takes %.1f times as long\n",
                    kTexts, kImage.width(), kImage.height(), ours->second, theirs->second, theirs->second / ours->second);
    std::error_code ignored;
    fs::remove_all(workFolder(), ignored);
    benchmark::Shutdown();
    return 0;
}
