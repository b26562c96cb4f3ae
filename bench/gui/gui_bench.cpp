// The drawing view on large drawings: a generated drawing of 200,000 entities (half TEXT, half
// LINE) and the largest drawing of the shared corpus when it is beside the clone. For each: the
// time to the first paint after opening (the scene built, zoomed to extents, drawn whole), and the
// time per frame of a pan at extents and zoomed in, against the peer measured in the same run —
// drawing the whole view again every frame, which is what a pan costs without the kept image.
// The summary prints medians per frame and the ratios; the targets are a first paint under
// 1 s and pan frames under 16 ms (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "../dxf/generated_drawing.h"
#include "styled_drawing.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/gui/Scene.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int GENERATED_ENTITIES = 200000;
const std::string PLAIN = "generated, 200,000 entities";
const std::string STYLED = "generated in colours, linetypes and hatches, 200,000 entities";
constexpr int VIEW_WIDTH = 1280;
constexpr int VIEW_HEIGHT = 800;
constexpr double ZOOMED_IN = 16.0;  // the zoomed-in view shows this much less than the extents
const QPoint PAN_STEP(9, 5);        // a pan frame: the mouse moved this far since the last one

struct Drawing {
    std::string label;
    std::string path;
    std::unique_ptr<AcDbDatabase> database;
    double loadMs = 0.0;
    std::size_t entities = 0;
};

std::vector<Drawing>& drawings()
{
    static std::vector<Drawing> all;
    return all;
}

// Per-frame times of every benchmark, for the medians of the summary.
std::map<std::string, std::vector<double>>& frames()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void open(const std::string& label, const std::string& path)
{
    Drawing d{label, path, nullptr, 0.0, 0};
    std::string error;
    const auto start = Clock::now();
    d.database = wb::editor::loadDrawing(path, error);
    d.loadMs = msSince(start);
    if (!d.database) {
        std::printf("%s could not be read: %s\n", label.c_str(), error.c_str());
        return;
    }
    d.entities = wb::db::impl(*d.database).entitiesOf(wb::db::impl(*d.database).modelSpace()).size();
    drawings().push_back(std::move(d));
}

std::string largestCorpusDrawing()
{
    const fs::path corpus = fs::path(ZENDRY_SHARED_DIR) / "corpus" / "dxf";
    std::error_code ec;
    std::string largest;
    std::uintmax_t size = 0;
    if (fs::is_directory(corpus, ec))
        for (const auto& e : fs::recursive_directory_iterator(corpus, ec))
            if (e.is_regular_file() && e.path().extension() == ".dxf" && e.file_size() > size) {
                size = e.file_size();
                largest = e.path().string();
            }
    return largest;
}

// A view over the scene, shown (offscreen) so that repaint() paints at once.
struct ShownView {
    explicit ShownView(const wb::gui::Scene& scene, double zoom)
    {
        view.resize(VIEW_WIDTH, VIEW_HEIGHT);
        view.setScene(&scene);
        const wb::gui::Box box = scene.extents().value_or(wb::gui::Box{{0, 0}, {420, 297}});
        const double height = std::max(box.max.y - box.min.y, (box.max.x - box.min.x) * VIEW_HEIGHT / VIEW_WIDTH);
        view.setView({(box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0}, height * 1.02 / zoom);
        view.show();
        // A window paints only once the platform has exposed it.
        while (!view.windowHandle() || !view.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        view.repaint();
    }
    wb::gui::DrawingView view;
};

wb::gui::Scene& sceneOf(const Drawing& d)
{
    static std::map<const Drawing*, std::unique_ptr<wb::gui::Scene>> scenes;
    auto& scene = scenes[&d];
    if (!scene) {
        scene = std::make_unique<wb::gui::Scene>();
        scene->rebuild(*d.database, wb::db::impl(*d.database).modelSpace());
    }
    return *scene;
}

void firstPaint(benchmark::State& state, const Drawing* d)
{
    for (auto _ : state) {
        // Read afresh each time: the entities of a space are made from their records when the
        // first view looks at them, and that is part of the first paint.
        state.PauseTiming();
        std::string error;
        const std::unique_ptr<AcDbDatabase> drawing = wb::editor::loadDrawing(d->path, error);
        state.ResumeTiming();
        const auto start = Clock::now();
        wb::gui::Scene scene;
        scene.rebuild(*drawing, wb::db::impl(*drawing).modelSpace());
        ShownView shown(scene, 1.0);
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000.0);
        frames()[d->label + " / first paint"].push_back(ms);
    }
}

void panFrames(benchmark::State& state, const Drawing* d, double zoom, bool keptImage, const std::string& name)
{
    ShownView shown(sceneOf(*d), zoom);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth, so the view stays over the drawing.
        const QPoint step = (frame++ / 20) % 2 ? -PAN_STEP : PAN_STEP;
        const auto start = Clock::now();
        shown.view.panByPixels(step);
        if (!keptImage)
            shown.view.redrawAll();
        shown.view.repaint();
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000.0);
        frames()[d->label + " / " + name].push_back(ms);
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void printSummary()
{
    std::printf("\n%-58s %10s\n", "median per frame", "ms");
    for (const auto& [name, times] : frames())
        std::printf("%-58s %10.2f\n", name.c_str(), median(times));
    std::printf("\n");
    for (const Drawing& d : drawings()) {
        const double first = median(frames()[d.label + " / first paint"]);
        std::printf("%s: %zu entities, read in %.0f ms; first paint %.0f ms after that (target < 1000), %.0f ms "
                    "from opening the file\n",
                    d.label.c_str(), d.entities, d.loadMs, first, d.loadMs + first);
        for (const char* where : {"at extents", "zoomed in"}) {
            const double kept = median(frames()[d.label + " / pan " + where]);
            const double whole = median(frames()[d.label + " / pan " + where + ", whole view drawn"]);
            std::printf("  pan %-10s %7.2f ms a frame (target < 16); drawing the whole view: %7.2f ms, %.1f times as long\n",
                        where, kept, whole, kept > 0.0 ? whole / kept : 0.0);
        }
    }
    // What colours, linetypes and hatches cost, against the plain drawing of as many entities.
    const auto ratio = [](const std::string& what) {
        const double plain = median(frames()[PLAIN + " / " + what]), styled = median(frames()[STYLED + " / " + what]);
        std::printf("  %-32s styled %8.2f ms, plain %8.2f ms: %.2f times\n", what.c_str(), styled, plain,
                    plain > 0.0 ? styled / plain : 0.0);
    };
    std::printf("\nstyled against plain (the same number of entities, the same run):\n");
    for (const char* what : {"first paint", "pan at extents", "pan zoomed in", "pan zoomed in, whole view drawn"})
        ratio(what);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const fs::path generated = fs::temp_directory_path() / "zendry-gui-bench-200000-entities.dxf";
    std::ofstream(generated, std::ios::binary) << bench::generatedDrawing(GENERATED_ENTITIES);
    open(PLAIN, generated.string());
    const fs::path styled = fs::temp_directory_path() / "zendry-gui-bench-200000-styled-entities.dxf";
    std::ofstream(styled, std::ios::binary) << bench::styledDrawing(GENERATED_ENTITIES);
    open(STYLED, styled.string());
    if (const std::string largest = largestCorpusDrawing(); !largest.empty())
        open("largest corpus drawing (" + fs::path(largest).filename().string() + ")", largest);
    else
        std::printf("the shared corpus is absent (%s): only the generated drawing is measured\n", ZENDRY_SHARED_DIR);

    for (const Drawing& d : drawings()) {
        const Drawing* p = &d;
        benchmark::RegisterBenchmark((d.label + " / first paint").c_str(), firstPaint, p)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
        for (const auto& [where, zoom] : {std::pair<std::string, double>{"at extents", 1.0}, {"zoomed in", ZOOMED_IN}}) {
            const double z = zoom;
            const std::string kept = "pan " + where, whole = "pan " + where + ", whole view drawn";
            benchmark::RegisterBenchmark((d.label + " / " + kept).c_str(),
                                         [p, z, kept](benchmark::State& s) { panFrames(s, p, z, true, kept); })
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
            benchmark::RegisterBenchmark((d.label + " / " + whole).c_str(),
                                         [p, z, whole](benchmark::State& s) { panFrames(s, p, z, false, whole); })
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
