// A keystroke in the window, from the key to the changed pixels on the X server: keys are pressed
// through XTest as a keyboard would, and the time runs until the screen shows the change where
// it is expected. Two cases on drawings of 2,000 and 200,000 entities: a letter typed into the
// editing panel (the add-on writes it into the TEXT and the view draws it), and a letter typed at
// the window's own command line, the peer. Between keys the window settles, as at a typist's pace.
// The medians and 99th percentiles are printed with the ratios panel / command line and
// 200,000 / 2,000 entities.
//
// Run on an X server: tests/run_on_x_server.sh build/bin/addon_window_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <functional>
#include <optional>
#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"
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
constexpr qint64 GIVE_UP_NS = 2000000000;
constexpr unsigned TEXT_LINE = 8028;   // the panel's text line

struct Timing {
    double median = 0.0;  // milliseconds
    double p99 = 0.0;
    int missed = 0;  // keys whose change never showed
};

Timing summarise(std::vector<double> ms, int missed)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double f) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(f * (ms.size() - 1))]; };
    return {at(0.5), at(0.99), missed};
}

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

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Presses a letter, then lets the window work until the pixels of `area` (in global
// coordinates) differ from what they were: milliseconds, or nothing when they never do.
std::optional<double> keyToPixels(bench::XScreen& x, char letter, const QRect& area)
{
    const auto grab = [&] { return x.grab(area.x(), area.y(), area.width(), area.height()); };
    const std::vector<char> before = grab();
    QElapsedTimer t;
    t.start();
    x.pressLetter(letter);
    while (t.nsecsElapsed() < GIVE_UP_NS) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (grab() != before)
            return static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    return std::nullopt;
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
    Timing panel;
    Timing commandLine;
};

class WindowCase {
public:
    WindowCase(bench::XScreen& x, int entities) : m_x(x), m_entities(entities) {}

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
                 m_x.press(bench::XScreen::Key::Escape);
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
    Timing typeIntoCommandLine(QLineEdit& command)
    {
        std::vector<double> ms;
        int missed = 0;
        const QRect area(command.mapToGlobal(QPoint(0, 0)), command.size());
        for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
            if (i % LINE_LENGTH == 0) {
                command.clear();
                settle(SETTLE_MS);
            }
            const auto taken = keyToPixels(m_x, static_cast<char>('a' + i % 26), area);
            if (i >= WARM_UP)
                taken ? ms.push_back(*taken) : void(++missed);
            settle(SETTLE_MS);
        }
        command.clear();
        return summarise(std::move(ms), missed);
    }

    // Where the next letter of the text in hand shows: the end of its box in the view, a few
    // letters on.
    static QRect whereTheTextGrows(wb::gui::WorkbenchWindow& window, wb::editor::Host& host)
    {
        const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
        const std::vector<AcDbObjectId> entities = db.entitiesOf(db.modelSpace());
        wb::gui::DrawingView& view = window.view();
        const wb::gui::Scene::Item* item = entities.empty() ? nullptr : window.scene().find(entities.back());
        if (!item || !item->graphics.box)
            return QRect(view.mapToGlobal(view.rect().topLeft()), view.size());
        const QRect box = view.screenMapping().boxToScreen(*item->graphics.box).toAlignedRect();
        const int h = std::max(box.height(), 8);
        return QRect(view.mapToGlobal(QPoint(box.right() - 2 * h, box.top() - h / 2)), QSize(5 * h, 2 * h));
    }

    Timing typeIntoPanel(wb::gui::WorkbenchWindow& window, wb::editor::Host& host)
    {
        std::vector<double> ms;
        int missed = 0;
        for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
            if (i > 0 && i % LINE_LENGTH == 0) {
                m_x.press(bench::XScreen::Key::Return);
                settle(5 * SETTLE_MS);
            }
            const QRect area = whereTheTextGrows(window, host);
            const auto taken = keyToPixels(m_x, static_cast<char>('a' + i % 26), area);
            if (i >= WARM_UP)
                taken ? ms.push_back(*taken) : void(++missed);
            settle(SETTLE_MS);
        }
        return summarise(std::move(ms), missed);
    }

    bench::XScreen& m_x;
    int m_entities;
};

void print(const char* what, const Timing& t)
{
    std::printf("  %-24s %8.2f / %8.2f", what, t.median, t.p99);
    if (t.missed)
        std::printf("   (%d keys never showed)", t.missed);
    std::printf("\n");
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
    std::vector<Result> results;
    for (int entities : {2000, 200000}) {
        results.push_back(WindowCase(*x, entities).run());
        wb::editor::closeMainWindow();
    }

    std::printf("keystroke to changed pixels in the window (XTest, %d keys each), milliseconds, median / 99th percentile\n",
                SAMPLES);
    for (const Result& r : results) {
        std::printf("%d entities\n", r.entities);
        print("panel text line", r.panel);
        print("command line (peer)", r.commandLine);
        std::printf("  ratio panel / command line: median %.2f, p99 %.2f\n", r.panel.median / r.commandLine.median,
                    r.panel.p99 / r.commandLine.p99);
    }
    const Result& small = results.front();
    const Result& large = results.back();
    std::printf("ratio 200,000 / 2,000 entities, panel: median %.2f, p99 %.2f\n", large.panel.median / small.panel.median,
                large.panel.p99 / small.panel.p99);
    std::printf("target: panel median <= 2 ms, p99 <= 5 ms on 200,000 entities, about 1 from 2,000 to 200,000\n");
    return 0;
}
