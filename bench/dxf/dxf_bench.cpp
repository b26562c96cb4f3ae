// Load and save of DXF drawings, side by side with python3-ezdxf and dxflib in the same run:
// the largest drawing of the shared corpus and a generated drawing of 200,000 entities.
// Prints the times, the ratios and the peak heap of our load against the file size.
#include <benchmark/benchmark.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "generated_drawing.h"
#include "heap_counter.h"
#include "process_run.h"
#include "workbench/dxf/DocumentSave.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextEdits.h"

namespace fs = std::filesystem;
using namespace wb::dxf;

namespace {

struct Input {
    std::string label;
    std::string path;
    std::size_t bytes = 0;
};

std::vector<Input> inputs() {
    std::vector<Input> out;
    std::string corpus = std::string(ZENDRY_SHARED_DIR) + "/corpus/dxf";
    std::error_code ec;
    Input largest{"largest corpus file", "", 0};
    if (fs::is_directory(corpus, ec))
        for (const auto& e : fs::recursive_directory_iterator(corpus, ec))
            if (e.is_regular_file() && e.path().extension() == ".dxf" && e.file_size() > largest.bytes)
                largest = {"largest corpus file", e.path().string(), static_cast<std::size_t>(e.file_size())};
    if (largest.bytes > 0) out.push_back(largest);
    else std::printf("the shared corpus is absent (%s): only the generated drawing is measured\n", corpus.c_str());

    fs::path generated = fs::temp_directory_path() / "zendry-bench-200000-entities.dxf";
    std::string bytes = bench::generatedDrawing(200000);
    std::ofstream(generated, std::ios::binary) << bytes;
    out.push_back({"generated, 200,000 entities", generated.string(), bytes.size()});
    return out;
}

std::string savedPath(const Input& in, const char* who) {
    return (fs::temp_directory_path() / (std::string("zendry-bench-") + who + "-" + fs::path(in.path).filename().string()))
        .string();
}

// One TEXT changed, as a draughtsman's edit would do before saving.
void changeOneText(const Document& doc, DocumentEdit& edit) {
    TextCodec codec = TextCodec::forDocument(doc);
    for (std::size_t k = 0; k < doc.recordCount(); ++k)
        if (doc.recordType(k) == "TEXT") {
            setEntityString(edit, codec, k, 1, "changed");
            return;
        }
}

void ourLoad(benchmark::State& state, const Input& in) {
    for (auto _ : state) {
        auto doc = loadDocument(in.path);
        if (!doc) state.SkipWithError(doc.error().message.c_str());
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.bytes));
}

void ourSave(benchmark::State& state, const Input& in) {
    auto doc = loadDocument(in.path);
    if (!doc) {
        state.SkipWithError(doc.error().message.c_str());
        return;
    }
    std::string target = savedPath(in, "ours");
    for (auto _ : state) {
        DocumentEdit edit(*doc);
        changeOneText(*doc, edit);
        auto saved = saveDocument(*doc, &edit, target, SaveOptions{.keepBackup = false});
        if (!saved) state.SkipWithError(saved.error().message.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.bytes));
    fs::remove(target);
}

void dxflibLoad(benchmark::State& state, const Input& in) {
    for (auto _ : state) {
        DL_CreationAdapter adapter;
        DL_Dxf dxf;
        if (!dxf.in(in.path, &adapter)) state.SkipWithError("dxflib could not read the file");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.bytes));
}

// Remembers the time per iteration of every benchmark, for the comparison table.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) {
                seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / 1e3;  // ms
                cpuSeconds[r.benchmark_name()] = r.GetAdjustedCPUTime() / 1e3;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
};

struct EzdxfTimes {
    double load = 0;
    double save = 0;
};

std::optional<EzdxfTimes> ezdxf(const Input& in) {
    std::string command = std::string("/usr/bin/python3 ") + ZENDRY_EZDXF_TIMING + " '" + in.path + "' '" +
                          savedPath(in, "ezdxf") + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    EzdxfTimes t;
    int got = std::fscanf(pipe, "%lf %lf", &t.load, &t.save);
    int status = ::pclose(pipe);
    fs::remove(savedPath(in, "ezdxf"));
    if (got != 2 || status != 0) return std::nullopt;
    return t;
}

double peakLoadBytes(const Input& in) {
    std::size_t before = bench::heapInUse();
    bench::resetHeapPeak();
    {
        auto doc = loadDocument(in.path);
        benchmark::DoNotOptimize(doc);
    }
    return static_cast<double>(bench::heapPeak() - before);
}

// Open and save of a generated drawing by whole processes, as a user waits for them: a
// `zendry --script` session with an empty script (the drawing opened, the add-on loaded, the
// drawing saved unchanged, the process ended), dxflib's bare read and ezdxf's readfile + saveas.
// Medians of five; the 2,000,000-entity drawing only by zendry, for how the time grows.
// The machine's load average (1, 5, 15 minutes), for reading the figures beside it.
std::string loadAverage() {
    double load[3] = {0, 0, 0};
    if (::getloadavg(load, 3) != 3) return "unknown";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return buf;
}

void wholeProcesses() {
    constexpr int kRuns = 5;
    const std::string loadBefore = loadAverage();
    const fs::path folder = fs::temp_directory_path();
    const std::string script = (folder / "zendry-bench-empty.scr").string();
    std::ofstream(script, std::ios::binary).flush();
    struct Figures {
        std::size_t bytes = 0;
        bench::ProcessRun ours, dxflib, ezdxf;
    };
    std::map<int, Figures> at;
    for (int entities : {200000, 2000000}) {
        const std::string in = (folder / ("zendry-bench-" + std::to_string(entities) + "-session.dxf")).string();
        const std::string out = (folder / ("zendry-bench-" + std::to_string(entities) + "-saved.dxf")).string();
        {
            const std::string bytes = bench::generatedDrawing(entities);
            std::ofstream(in, std::ios::binary) << bytes;
            at[entities].bytes = bytes.size();
        }
        Figures& f = at[entities];
        f.ours = bench::medianRun({ZENDRY_EXECUTABLE, "--script", script, in, "-o", out}, kRuns);
        if (entities == 200000) {
            f.dxflib = bench::medianRun({ZENDRY_DXFLIB_READ, in}, kRuns);
            f.ezdxf = bench::medianRun({"/usr/bin/python3", ZENDRY_EZDXF_OPEN_SAVE, in, out + ".ezdxf.dxf"}, kRuns);
        }
        fs::remove(in);
        fs::remove(out);
        fs::remove(out + ".ezdxf.dxf");
    }
    fs::remove(script);

    std::printf("\nwhole processes, open + save unchanged, medians of %d:\n", kRuns);
    std::printf("%-12s %8s %10s %12s %10s %9s %9s %12s %12s %12s\n", "entities", "MB", "zendry", "dxflib read", "ezdxf",
                "x dxflib", "x ezdxf", "zendry peak", "dxflib peak", "ezdxf peak");
    for (const auto& [entities, f] : at) {
        auto ms = [](const bench::ProcessRun& r) { return r.ok ? std::to_string(static_cast<int>(r.seconds * 1e3)) + "ms" : std::string("n/a"); };
        auto ratio = [&](const bench::ProcessRun& peer) {
            char buf[32];
            if (!peer.ok || !f.ours.ok) return std::string("n/a");
            std::snprintf(buf, sizeof buf, "%.1f", peer.seconds / f.ours.seconds);
            return std::string(buf);
        };
        auto peak = [&](const bench::ProcessRun& r) {
            char buf[32];
            if (!r.ok) return std::string("n/a");
            std::snprintf(buf, sizeof buf, "%.2fx", r.peakBytes / static_cast<double>(f.bytes));
            return std::string(buf);
        };
        std::printf("%-12d %8.1f %10s %12s %10s %9s %9s %12s %12s %12s\n", entities, f.bytes / 1e6, ms(f.ours).c_str(),
                    ms(f.dxflib).c_str(), ms(f.ezdxf).c_str(), ratio(f.dxflib).c_str(), ratio(f.ezdxf).c_str(),
                    peak(f.ours).c_str(), peak(f.dxflib).c_str(), peak(f.ezdxf).c_str());
    }
    if (at[200000].ours.ok && at[2000000].ours.ok)
        std::printf("2,000,000 entities take %.1fx the time of 200,000\n",
                    at[2000000].ours.seconds / at[200000].ours.seconds);
    std::printf("load average before the runs %s, after them %s\n", loadBefore.c_str(), loadAverage().c_str());
    std::printf("targets: >= 3x dxflib's read, >= 50x ezdxf, 2,000,000 <= 10.5x 200,000, peak <= 2.5x the file\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    auto all = inputs();
    for (const Input& in : all) {
        benchmark::RegisterBenchmark(("load/ours/" + in.label).c_str(), ourLoad, in)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("load/dxflib/" + in.label).c_str(), dxflibLoad, in)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("save-edited/ours/" + in.label).c_str(), ourSave, in)->Unit(benchmark::kMillisecond);
    }
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    std::printf("\n%-30s %10s %12s %12s %12s %9s %9s %9s %12s\n", "drawing", "MB", "ours load", "dxflib load",
                "ezdxf load", "x dxflib", "x ezdxf", "save x ez", "peak/file");
    for (const Input& in : all) {
        double ours = recorder.seconds["load/ours/" + in.label];
        double dxflib = recorder.seconds["load/dxflib/" + in.label];
        double save = recorder.seconds["save-edited/ours/" + in.label];
        double saveCpu = recorder.cpuSeconds["save-edited/ours/" + in.label];
        auto ez = ezdxf(in);
        double peak = peakLoadBytes(in);
        std::printf("%-30s %10.2f %10.2fms %10.2fms %10.0fms %9.1f %9s %9s %12.2f\n", in.label.c_str(),
                    in.bytes / 1e6, ours * 1e3, dxflib * 1e3, ez ? ez->load * 1e3 : 0.0, ours > 0 ? dxflib / ours : 0.0,
                    ez ? std::to_string(static_cast<int>(ez->load / ours)).c_str() : "n/a",
                    ez ? std::to_string(static_cast<int>(ez->save / save)).c_str() : "n/a", peak / in.bytes);
        std::printf("%-30s save of the edited drawing: ours %.2fms (%.2fms of it on the CPU, the rest waits for the "
                    "disk: fdatasync of the file, fsync of its folder), ezdxf saveas %.0fms (no fsync): x%.0f, x%.0f on the CPU\n",
                    "", save * 1e3, saveCpu * 1e3, ez ? ez->save * 1e3 : 0.0, ez ? ez->save / save : 0.0,
                    ez ? ez->save / saveCpu : 0.0);
    }
    std::printf("targets: load >= 4x dxflib and >= 50x ezdxf, save >= 50x ezdxf, peak < 2.5x the file\n");
    fs::remove(all.back().path);
    wholeProcesses();
    benchmark::Shutdown();
    return 0;
}
