// A keystroke in the window, from the key to the changed pixels on the X server: keys are pressed
// through XTest as a keyboard would, and the time runs until the screen shows the change where
// it is expected. Two cases on drawings of 2,000 and 200,000 entities: a letter typed into the
// editing panel (the add-on writes it into the TEXT and the view draws it), and a letter typed at
// the window's own command line, the peer. Between keys the window waits for events, as at a
// typist's pace, and a thread of the benchmark's own watches the pixels.
// The medians and 99th percentiles are printed with the ratios panel / command line and
// 200,000 / 2,000 entities, and beside them what each keystroke cost the process and the X server
// in processor time, how long they stood ready without a processor, and the heap allocations.
//
// Run on an X server: tests/run_on_x_server.sh build/bin/addon_window_bench
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "malloc_counter.h"
#include "pixel_watch.h"
#include "schedule_times.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/MainWindow.h"
#include "workbench/gui/CommandLineWidget.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/gui/Scene.h"
#include "workbench/gui/WorkbenchWindow.h"
#include "workbench/input/GuiInputSource.h"
#include "workbench/input/SessionRunner.h"
#include "x_screen.h"

namespace {

constexpr int WARM_UP = 20;
constexpr int SAMPLES = 300;
constexpr int LINE_LENGTH = 30;        // Enter after this many letters: the next line is a new TEXT
constexpr int SETTLE_MS = 15;          // the window left to itself between keys
constexpr auto GIVE_UP = std::chrono::seconds(2);
constexpr unsigned TEXT_LINE = 8028;   // the panel's text line
constexpr double READY_WAIT_MS = 1.0;  // a keystroke that waited this long for a processor was held up by the machine

using Clock = bench::PixelWatch::Clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One key, from pressing it through the window's rest after it.
struct Keystroke {
    double wall = 0.0;        // milliseconds from the key to the changed pixels
    double arrival = 0.0;     // milliseconds from the key to the first key event in the application
    double cpu = 0.0;         // the process's processor time, milliseconds (the watching thread left out)
    double ready = 0.0;       // milliseconds its threads stood ready without a processor
    double serverCpu = 0.0;   // the same for the X server
    double serverReady = 0.0;
    std::size_t allocations = 0;  // heap allocations by the window's thread
};

struct Keystrokes {
    std::vector<Keystroke> keys;
    int missed = 0;  // keys whose change never showed
};

struct Timing {
    double median = 0.0;
    double p99 = 0.0;
};

Timing summarise(const std::vector<Keystroke>& keys, double Keystroke::*field)
{
    std::vector<double> values;
    for (const Keystroke& k : keys)
        values.push_back(k.*field);
    std::sort(values.begin(), values.end());
    const auto at = [&](double f) {
        return values.empty() ? 0.0 : values[static_cast<std::size_t>(f * (values.size() - 1))];
    };
    return {at(0.5), at(0.99)};
}

// The first key event the application sees after `armed`.
class KeyArrival : public QObject {
public:
    explicit KeyArrival() { qApp->installEventFilter(this); }
    void arm() { m_at.reset(); }
    std::optional<Clock::time_point> at() const { return m_at; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!m_at && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
            m_at = Clock::now();
        return false;
    }

private:
    std::optional<Clock::time_point> m_at;
};

// Model space filled with `count` single-line texts spread over a sheet.
void fillDrawing(AcDbDatabase& drawing, int count)
{
    AcDbBlockTable* table = nullptr;
    drawing.getSymbolTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt("*Model_Space", space, AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        auto* text = new AcDbText(AcGePoint3d((i % 500) * 10.0, (i / 500) * 5.0, 0.0), "Label", AcDbObjectId::kNull, 2.5, 0.0);
        AcDbObjectId id;
        if (space->appendAcDbEntity(id, text) == Acad::eOk)
            text->close();
        else
            delete text;
    }
    space->close();
    table->close();
}

double threadMillis()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

// The window left to itself, waiting for events as between a typist's keys.
void settle(int ms)
{
    QEventLoop rest;
    QTimer::singleShot(ms, &rest, &QEventLoop::quit);
    rest.exec();
}

// The keyboard, the watcher of the screen and the two processes' clocks.
struct Instruments {
    bench::XScreen& keys;
    bench::PixelWatch& watch;
    KeyArrival& arrival;
    int server = 0;  // the X server's process
};

// Presses a letter and lets the window work until the pixels of `area` (in global coordinates)
// differ from what they were, then rests; nothing when they never change.
std::optional<Keystroke> keyToPixels(Instruments& in, char letter, const QRect& area)
{
    std::vector<char> before = in.keys.grab(area.x(), area.y(), area.width(), area.height());
    const bench::ScheduleTimes ownBefore = bench::scheduleTimes(getpid(), in.watch.thread());
    const bench::ScheduleTimes serverBefore = bench::scheduleTimes(in.server);
    const std::size_t allocationsBefore = bench::threadAllocationCount();
    QEventLoop untilShown;
    in.arrival.arm();
    const Clock::time_point pressed = Clock::now();
    in.watch.watch(area.x(), area.y(), area.width(), area.height(), std::move(before), pressed + GIVE_UP,
                   [&untilShown] { QMetaObject::invokeMethod(&untilShown, [&untilShown] { untilShown.quit(); }, Qt::QueuedConnection); });
    in.keys.pressLetter(letter);
    untilShown.exec();
    const std::optional<Clock::time_point> shown = in.watch.result();
    // Waiting is counted until the change shows, processor time and allocations also over the
    // rest, where the work the key left for later is done.
    const double readingFrom = threadMillis();
    const bench::ScheduleTimes ownShown = bench::scheduleTimes(getpid(), in.watch.thread());
    const bench::ScheduleTimes serverShown = bench::scheduleTimes(in.server);
    const double reading = threadMillis() - readingFrom;  // not the window's work
    settle(SETTLE_MS);
    const std::size_t allocations = bench::threadAllocationCount() - allocationsBefore;
    const bench::ScheduleTimes own = bench::scheduleTimes(getpid(), in.watch.thread());
    const bench::ScheduleTimes server = bench::scheduleTimes(in.server);
    if (!shown)
        return std::nullopt;
    Keystroke k;
    k.wall = millis(*shown - pressed);
    k.arrival = in.arrival.at() ? millis(*in.arrival.at() - pressed) : k.wall;
    k.cpu = (own.runMicros - ownBefore.runMicros) / 1e3 - reading;
    k.ready = (ownShown.waitMicros - ownBefore.waitMicros) / 1e3;
    k.serverCpu = (server.runMicros - serverBefore.runMicros) / 1e3;
    k.serverReady = (serverShown.waitMicros - serverBefore.waitMicros) / 1e3;
    k.allocations = allocations;
    return k;
}

QWidget* textLine()
{
    QWidget* panel = QApplication::activeModalWidget();
    if (!panel)
        return nullptr;
    for (QWidget* child : panel->findChildren<QWidget*>())
        if (child->property("controlId").toUInt() == TEXT_LINE)
            return child;
    return nullptr;
}

struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

struct Result {
    int entities = 0;
    Keystrokes panel;
    Keystrokes commandLine;
};

class WindowCase {
public:
    WindowCase(Instruments& in, int entities) : m_in(in), m_entities(entities) {}

    Result run()
    {
        Result result{m_entities, {}, {}};
        wb::editor::Host host;
        wb::input::GuiInputSource input([&host] { return host.commandLine().wantsToRunQueued(); });
        auto* frame = qobject_cast<QMainWindow*>(wb::editor::mainWindow());
        wb::gui::WorkbenchWindow window(host, *frame, input);
        window.show();
        (void)QTest::qWaitForWindowActive(frame);
        fillDrawing(host.drawing(), m_entities);
        host.display().regenerated();
        wb::input::loadBundledAddon();
        host.commandLine().setInput(&input);

        QLineEdit* command = window.commandLine().findChild<QLineEdit*>(QStringLiteral("commandInput"));
        const auto atCommandPrompt = [&] {
            const wb::editor::Prompt* p = input.waiting();
            return p && p->topLevel && !QApplication::activeModalWidget();
        };
        // Each step acts once it is ready, from a timer of the command line's event loop: an act
        // returns before the command it starts can run.
        const QPoint insertion = window.view().rect().center() - QPoint(250, 0);
        const std::vector<Step> steps{
            {atCommandPrompt,
             [&] {
                 std::fprintf(stderr, "%d entities: typing at the command line\n", m_entities);
                 result.commandLine = typeIntoCommandLine(*command);
                 // Zoomed in so that the typed text can be read: 100 drawing units high.
                 QTest::keyClicks(command, QStringLiteral("ZOOM C 1200,600 100"));
                 QTest::keyClick(command, Qt::Key_Return);
             }},
            {atCommandPrompt,
             [&] {
                 QTest::keyClicks(command, QStringLiteral("CZD"));
                 QTest::keyClick(command, Qt::Key_Return);
             }},
            {[&] { return input.waiting() && !input.waiting()->topLevel; },
             [&] { QTest::mouseClick(&window.view(), Qt::LeftButton, {}, insertion); }},
            {[] { return textLine() != nullptr; },
             [&] {
                 settle(200);
                 std::fprintf(stderr, "%d entities: typing into the panel\n", m_entities);
                 result.panel = typeIntoPanel(window, host);
                 m_in.keys.press(bench::XScreen::Key::Escape);
             }},
            {atCommandPrompt, [&] { input.end(); }},
        };
        std::size_t next = 0;
        bool acting = false;
        QTimer driver;
        driver.setInterval(SETTLE_MS);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (acting || next >= steps.size() || !steps[next].ready())
                return;
            acting = true;
            const Step& step = steps[next++];
            step.act();
            acting = false;
        });
        driver.start();
        host.commandLine().run();
        host.commandLine().setInput(nullptr);
        return result;
    }

private:
    Keystrokes typeIntoCommandLine(QLineEdit& command)
    {
        Keystrokes typed;
        const QRect area(command.mapToGlobal(QPoint(0, 0)), command.size());
        for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
            if (i % LINE_LENGTH == 0) {
                command.clear();
                settle(SETTLE_MS);
            }
            const auto taken = keyToPixels(m_in, static_cast<char>('a' + i % 26), area);
            if (i >= WARM_UP)
                taken ? typed.keys.push_back(*taken) : void(++typed.missed);
        }
        command.clear();
        return typed;
    }

    // Where the next letter of the text in hand shows: the end of its box in the view, a few
    // letters on.
    static QRect whereTheTextGrows(wb::gui::WorkbenchWindow& window, wb::editor::Host& host)
    {
        const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
        const std::vector<AcDbObjectId>& entities = db.entitiesOf(db.modelSpace());
        wb::gui::DrawingView& view = window.view();
        const wb::gui::Scene::Item* item = entities.empty() ? nullptr : window.scene().find(entities.back());
        if (!item || !item->graphics.box)
            return QRect(view.mapToGlobal(view.rect().topLeft()), view.size());
        const QRect box = view.screenMapping().boxToScreen(*item->graphics.box).toAlignedRect();
        const int h = std::max(box.height(), 8);
        return QRect(view.mapToGlobal(QPoint(box.right() - 2 * h, box.top() - h / 2)), QSize(5 * h, 2 * h));
    }

    Keystrokes typeIntoPanel(wb::gui::WorkbenchWindow& window, wb::editor::Host& host)
    {
        Keystrokes typed;
        for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
            if (i > 0 && i % LINE_LENGTH == 0) {
                m_in.keys.press(bench::XScreen::Key::Return);
                settle(5 * SETTLE_MS);
            }
            const QRect area = whereTheTextGrows(window, host);
            const auto taken = keyToPixels(m_in, static_cast<char>('a' + i % 26), area);
            if (i >= WARM_UP)
                taken ? typed.keys.push_back(*taken) : void(++typed.missed);
        }
        return typed;
    }

    Instruments& m_in;
    int m_entities;
};

void print(const char* what, const Keystrokes& typed)
{
    const std::vector<Keystroke>& keys = typed.keys;
    const Timing wall = summarise(keys, &Keystroke::wall);
    const Timing arrival = summarise(keys, &Keystroke::arrival);
    const Timing cpu = summarise(keys, &Keystroke::cpu);
    const Timing ready = summarise(keys, &Keystroke::ready);
    const Timing serverCpu = summarise(keys, &Keystroke::serverCpu);
    const Timing serverReady = summarise(keys, &Keystroke::serverReady);
    std::vector<Keystroke> unhindered;
    std::vector<std::size_t> allocations;
    for (const Keystroke& k : keys) {
        if (k.ready < READY_WAIT_MS && k.serverReady < READY_WAIT_MS)
            unhindered.push_back(k);
        allocations.push_back(k.allocations);
    }
    std::sort(allocations.begin(), allocations.end());
    const Timing unhinderedWall = summarise(unhindered, &Keystroke::wall);
    std::printf("  %s\n", what);
    std::printf("    key to pixels            %8.2f / %8.2f", wall.median, wall.p99);
    if (typed.missed)
        std::printf("   (%d keys never showed)", typed.missed);
    std::printf("\n    key to the application   %8.2f / %8.2f\n", arrival.median, arrival.p99);
    std::printf("    processor, window        %8.2f / %8.2f   waiting for one %.2f / %.2f\n", cpu.median, cpu.p99,
                ready.median, ready.p99);
    std::printf("    processor, X server      %8.2f / %8.2f   waiting for one %.2f / %.2f\n", serverCpu.median,
                serverCpu.p99, serverReady.median, serverReady.p99);
    std::printf("    held up by the machine (window or server waited %.1f ms or more for a processor): %zu of %zu keys;"
                " the others %.2f / %.2f\n",
                READY_WAIT_MS, keys.size() - unhindered.size(), keys.size(), unhinderedWall.median, unhinderedWall.p99);
    std::printf("    heap allocations of the window's thread per key: median %zu, most %zu\n",
                allocations.empty() ? 0 : allocations[allocations.size() / 2], allocations.empty() ? 0 : allocations.back());
}

double p99(const Keystrokes& typed) { return summarise(typed.keys, &Keystroke::wall).p99; }
double median(const Keystrokes& typed) { return summarise(typed.keys, &Keystroke::wall).median; }

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::printf("needs an X server: run through tests/run_on_x_server.sh\n");
        return 77;
    }
    const std::unique_ptr<bench::XScreen> x = bench::XScreen::open();
    const std::unique_ptr<bench::PixelWatch> watch = bench::PixelWatch::open();
    if (!x || !watch) {
        std::printf("cannot open the display, or it has no XTest extension\n");
        return 1;
    }
    KeyArrival arrival;
    Instruments in{*x, *watch, arrival, x->serverProcess()};
    std::vector<Result> results;
    for (int entities : {2000, 200000}) {
        results.push_back(WindowCase(in, entities).run());
        wb::editor::closeMainWindow();
    }

    std::printf("keystroke in the window (XTest, %d keys each), milliseconds, median / 99th percentile\n", SAMPLES);
    for (const Result& r : results) {
        std::printf("%d entities\n", r.entities);
        print("panel text line", r.panel);
        print("command line (peer)", r.commandLine);
        std::printf("  ratio panel / command line, key to pixels: median %.2f, p99 %.2f\n",
                    median(r.panel) / median(r.commandLine), p99(r.panel) / p99(r.commandLine));
    }
    const Result& small = results.front();
    const Result& large = results.back();
    std::printf("ratio 200,000 / 2,000 entities, panel key to pixels: median %.2f, p99 %.2f\n",
                median(large.panel) / median(small.panel), p99(large.panel) / p99(small.panel));
    std::printf("target: panel median <= 2 ms, p99 <= 5 ms on 200,000 entities, about 1 from 2,000 to 200,000\n");
    return 0;
}
