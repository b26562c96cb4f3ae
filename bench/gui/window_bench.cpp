// The whole window on an X server, as the user waits for it: File → Open of a drawing of 200,000
// entities until the view's pixels on the server are the finished drawing, and REGEN until the
// window shows the drawing built again. The plain drawing (half TEXT, half LINE) and the styled
// one (colours, linetypes, hatches) are each opened five times, a small drawing between turns so
// that the view changes; medians are printed beside the bare read of the same file in the same
// run and the targets.
//
// Run on an X server: tests/run_on_x_server.sh build/bin/gui_window_bench
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../addon/x_screen.h"
#include "../dxf/generated_drawing.h"
#include "host/dbmain.h"
#include "styled_drawing.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/MainWindow.h"
#include "workbench/gui/CommandLineWidget.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/gui/Scene.h"
#include "workbench/gui/WorkbenchWindow.h"
#include "workbench/input/GuiInputSource.h"

namespace fs = std::filesystem;

namespace {

constexpr int ENTITIES = 200000;
constexpr int TURNS = 5;
constexpr qint64 GIVE_UP_MS = 60000;
constexpr double FRAME_MS = 1000.0 / 60.0;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct Sample {
    std::string label;
    std::string path;
    double readMs = 0.0;           // the bare read of the file, in this process
    std::vector<double> openMs;    // File → Open to the finished drawing's pixels on the server
    std::vector<double> regenMs;   // REGEN's Enter to the window painted after it
};

// The measurements as steps run from the command line's event loop, one tick at a time: a
// command typed there runs only once the tick that typed it has returned.
class WindowRun {
public:
    using Tick = std::function<bool()>;  // true: this step is over

    WindowRun(bench::XScreen& x, wb::gui::WorkbenchWindow& window, const std::string& blank)
        : m_x(x), m_window(window), m_blank(blank), m_paints(window.view())
    {
    }

    void add(Sample& sample)
    {
        m_steps.push_back([this, &sample] {
            std::fprintf(stderr, "%s: opening\n", sample.label.c_str());
            // The first open warms the file cache and the fonts, and gives the finished picture.
            m_window.openDrawing(QString::fromStdString(sample.path));
            settle(1000);
            m_finished = grabView();
            return true;
        });
        for (int turn = 0; turn < TURNS; ++turn)
            m_steps.push_back([this, &sample] {
                m_window.openDrawing(QString::fromStdString(m_blank));
                settle(500);
                QElapsedTimer t;
                t.start();
                m_window.openDrawing(QString::fromStdString(sample.path));
                while (t.elapsed() < GIVE_UP_MS && grabView() != m_finished)
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                sample.openMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
                std::fprintf(stderr, "  open %.0f ms\n", sample.openMs.back());
                return true;
            });
        for (int turn = 0; turn < TURNS; ++turn) {
            m_steps.push_back([this] {
                settle(300);
                QLineEdit* command = m_window.commandLine().findChild<QLineEdit*>(QStringLiteral("commandInput"));
                QTest::keyClicks(command, QStringLiteral("REGEN"));
                settle(100);
                m_before = grabCommandLine();
                m_paintsBefore = m_paints.count;
                m_timer.start();
                QTest::keyClick(command, Qt::Key_Return);
                return true;
            });
            // Done when the view was painted after the command and the command line's answer is
            // on the server: the view and the command line are flushed to it together.
            m_steps.push_back([this, &sample] {
                const bool shown = m_paints.count > m_paintsBefore && grabCommandLine() != m_before;
                if (!shown && m_timer.elapsed() < GIVE_UP_MS)
                    return false;
                if (!shown)
                    std::fprintf(stderr, "  REGEN never showed: %d paints of the view\n", m_paints.count - m_paintsBefore);
                sample.regenMs.push_back(static_cast<double>(m_timer.nsecsElapsed()) / 1e6);
                std::fprintf(stderr, "  REGEN %.0f ms\n", sample.regenMs.back());
                return true;
            });
        }
    }

    // Runs the next step, or the one waiting; false once all are over.
    bool tick()
    {
        if (m_next >= m_steps.size())
            return false;
        if (m_steps[m_next]())
            ++m_next;
        return m_next < m_steps.size();
    }

private:
    std::vector<char> grabView() const
    {
        const wb::gui::DrawingView& view = m_window.view();
        const QPoint at = view.mapToGlobal(QPoint(0, 0));
        return m_x.grab(at.x(), at.y(), view.width(), view.height());
    }
    std::vector<char> grabCommandLine() const
    {
        const QWidget& line = m_window.commandLine();
        const QPoint at = line.mapToGlobal(QPoint(0, 0));
        return m_x.grab(at.x(), at.y(), line.width(), line.height());
    }

    bench::XScreen& m_x;
    wb::gui::WorkbenchWindow& m_window;
    std::string m_blank;
    PaintCounter m_paints;
    std::vector<Tick> m_steps;
    std::size_t m_next = 0;
    std::vector<char> m_finished;
    std::vector<char> m_before;
    int m_paintsBefore = 0;
    QElapsedTimer m_timer;
};

std::string written(const std::string& name, const std::string& contents)
{
    const fs::path path = fs::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

double bareReadMs(const std::string& path)
{
    std::vector<double> ms;
    for (int turn = 0; turn < 3; ++turn) {
        std::string error;
        QElapsedTimer t;
        t.start();
        const std::unique_ptr<AcDbDatabase> drawing = wb::editor::loadDrawing(path, error);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// Opens the window, runs every measurement in it and closes it; the view's size.
QSize measureInWindow(bench::XScreen& x, std::vector<Sample>& samples, const std::string& blank)
{
    QSize view;
    {
        wb::editor::Host host;
        wb::input::GuiInputSource input([&host] { return host.commandLine().wantsToRunQueued(); });
        auto* frame = qobject_cast<QMainWindow*>(wb::editor::mainWindow());
        wb::gui::WorkbenchWindow window(host, *frame, input);
        window.show();
        (void)QTest::qWaitForWindowActive(frame);
        // The pointer away from the view, so that no cross-hair is drawn.
        QCursor::setPos(0, 0);
        host.commandLine().setInput(&input);
        WindowRun run(x, window, blank);
        for (Sample& s : samples)
            run.add(s);
        // Each tick when the command line waits for a command: at once again after the last.
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            const wb::editor::Prompt* p = input.waiting();
            if (!p || !p->topLevel || QApplication::activeModalWidget())
                return;
            if (!run.tick()) {
                driver.stop();
                input.end();
            }
        });
        driver.start();
        host.commandLine().run();
        host.commandLine().setInput(nullptr);
        view = window.view().size();
    }
    wb::editor::closeMainWindow();
    return view;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::printf("needs an X server: run through tests/run_on_x_server.sh\n");
        return 77;
    }
    const std::unique_ptr<bench::XScreen> x = bench::XScreen::open();
    if (!x) {
        std::printf("cannot open the display, or it has no XTest extension\n");
        return 1;
    }
    std::vector<Sample> samples{
        {"generated, 200,000 entities (half TEXT, half LINE)",
         written("zendry-window-bench-plain.dxf", bench::generatedDrawing(ENTITIES)), 0.0, {}, {}},
        {"generated in colours, linetypes and hatches, 200,000 entities",
         written("zendry-window-bench-styled.dxf", bench::styledDrawing(ENTITIES)), 0.0, {}, {}},
    };
    const std::string blank = written("zendry-window-bench-blank.dxf", bench::generatedDrawing(2));
    for (Sample& s : samples)
        s.readMs = bareReadMs(s.path);

    const QSize view = measureInWindow(*x, samples, blank);

    std::printf("the whole window on the X server, view %d x %d pixels; medians of %d\n", view.width(), view.height(),
                TURNS);
    for (const Sample& s : samples) {
        const double open = median(s.openMs), regen = median(s.regenMs);
        std::printf("%s\n", s.label.c_str());
        std::printf("  File > Open to the finished drawing on the screen %8.0f ms (target <= 500); the bare read of the "
                    "file %.0f ms, %.2f of it\n",
                    open, s.readMs, open > 0.0 ? s.readMs / open : 0.0);
        std::printf("  REGEN to the window painted again                 %8.0f ms = %.1f frames at 60 Hz (target < 10)\n",
                    regen, regen / FRAME_MS);
    }
    return 0;
}
