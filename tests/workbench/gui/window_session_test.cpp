// The window as a draughtsman uses it, on a real X server (tests/run_on_x_server.sh starts one): mouse
// and keyboard events go to the widgets, the command line runs the session, and each step ends
// with a screenshot of the whole screen under BUILD/gui-screenshots/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/View.h"
#include "workbench/gui/CommandLineWidget.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/editor/MainWindow.h"
#include "workbench/gui/Autosave.h"
#include "workbench/gui/Scene.h"
#include "workbench/gui/StatusBar.h"
#include "workbench/gui/WorkbenchWindow.h"
#include "workbench/input/GuiInputSource.h"
#include "workbench/input/SessionRunner.h"

using wb::db::Access;

namespace {

// Generous: a sanitized build on two cores reads the large drawing many times slower.
constexpr int STEP_TIMEOUT_MS = 150000;
constexpr unsigned TEXT_LINE = 8028;
constexpr unsigned TEXT_MENU_ITEM = 32785;

struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

class WindowSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a real X server: run through tests/run_on_x_server.sh";
        frame = qobject_cast<QMainWindow*>(wb::editor::mainWindow());
        ASSERT_NE(frame, nullptr);
        window = std::make_unique<wb::gui::WorkbenchWindow>(host, *frame, input);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        host.commandLine().setInput(&input);
        QDir().mkpath(shots());
    }
    void TearDown() override
    {
        host.commandLine().setInput(nullptr);
        window.reset();
        wb::editor::closeMainWindow();
    }

    static QString shots() { return QStringLiteral(ZENDRY_BUILD_DIR "/gui-screenshots"); }

    // Lets the window and any dialog repaint, then takes the whole screen. The steps wait
    // meanwhile.
    void screenshot(const QString& name)
    {
        const QScopedValueRollback<bool> settling(busy, true);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QString path = shots() + "/" + name + ".png";
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path)) << path.toStdString();
    }

    bool atPrompt(const char* containing) const
    {
        const wb::editor::Prompt* p = input.waiting();
        return p && p->text.find(containing) != std::string::npos;
    }
    bool atCommandPrompt() const
    {
        const wb::editor::Prompt* p = input.waiting();
        return p && p->topLevel && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    }

    static QWidget* panel() { return QApplication::activeModalWidget(); }
    // QTest maps only Latin-1 characters to keys; Cyrillic goes as key events carrying their text,
    // keyed by the upper-case code point as a keyboard reports letters.
    static void typeText(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x100)
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }
    static QWidget* control(unsigned id)
    {
        QWidget* dialog = panel();
        if (!dialog)
            return nullptr;
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->property("controlId").toUInt() == id)
                return child;
        return nullptr;
    }
    static QString controlText(unsigned id)
    {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(control(id)))
            return edit->toPlainText();
        QWidget* w = control(id);
        return w ? w->property("text").toString() : QString();
    }

    QLineEdit* commandInput() { return window->commandLine().findChild<QLineEdit*>(QStringLiteral("commandInput")); }
    void typeIntoCommandLine(const QString& text)
    {
        QLineEdit* line = commandInput();
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

    QPoint onScreen(const AcGePoint3d& world)
    {
        return window->view().mapping().toScreen({world.x, world.y}).toPoint();
    }

    // A point inside a text's box, where a click picks it.
    QPoint insideText(AcDbObjectId id)
    {
        const auto* text = AcDbText::cast(wb::db::impl(host.drawing()).peek(id));
        const double h = text->height();
        return onScreen({text->position().x + h, text->position().y + h / 2.0, 0.0});
    }

    std::vector<AcDbObjectId> texts()
    {
        std::vector<AcDbObjectId> out;
        const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
        for (AcDbObjectId id : db.entitiesOf(db.modelSpace()))
            if (!db.isErased(id) && AcDbText::cast(db.peek(id)))
                out.push_back(id);
        return out;
    }
    std::string textOf(AcDbObjectId id) { return Access::text(*AcDbText::cast(wb::db::impl(host.drawing()).peek(id))); }

    // Runs the command line; each step acts once it is ready. The window closes after the last.
    // An action runs from a timer of its own: one that opens a menu or a dialog stays inside it
    // while the driver goes on to the next step (Qt does not re-enter a timer's own slot).
    void run(std::vector<Step> steps)
    {
        std::size_t next = 0;
        bool starting = false;
        bool closing = false;
        QElapsedTimer waited;
        waited.start();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (starting || busy)
                return;
            if (next >= steps.size()) {
                // The drawing may have changed: the window asks before it closes.
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question->button(QMessageBox::Discard)->click();
                } else if (!closing) {
                    closing = true;
                    QTimer::singleShot(0, frame, &QWidget::close);
                }
                return;
            }
            if (waited.elapsed() > STEP_TIMEOUT_MS) {
                ADD_FAILURE() << "timed out before: " << steps[next].what;
                driver.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                input.end();
                return;
            }
            if (!steps[next].ready())
                return;
            const Step& step = steps[next++];
            waited.restart();
            starting = true;
            QTimer::singleShot(0, [&step, &starting] {
                starting = false;
                step.act();
            });
        });
        driver.start();
        host.commandLine().run();
        EXPECT_EQ(next, steps.size()) << "steps left undone";
    }

    wb::editor::Host host;
    wb::input::GuiInputSource input{[this] { return host.commandLine().wantsToRunQueued(); }};
    QMainWindow* frame = nullptr;
    std::unique_ptr<wb::gui::WorkbenchWindow> window;
    bool busy = false;
};

TEST_F(WindowSession, FirstStartShowsANewDrawingAtTheCommandPrompt)
{
    run({{"the command prompt", [&] { return atCommandPrompt(); },
          [&] {
              screenshot("01-first-start");
              EXPECT_EQ(window->commandLine().prompt(), QStringLiteral("Command: "));
              EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("New drawing")));
              EXPECT_EQ(window->statusBar().findChild<QWidget*>(QStringLiteral("spaceToggle"))->property("text").toString(),
                        QStringLiteral("MODEL"));
              auto* toolbar = frame->findChild<QToolBar*>(QStringLiteral("mainToolbar"));
              ASSERT_NE(toolbar, nullptr);
              QStringList buttons;
              for (QAction* action : toolbar->actions())
                  if (!action->isSeparator()) {
                      buttons << action->objectName();
                      EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
                  }
              EXPECT_EQ(buttons.join(' '), QStringLiteral("newButton openButton saveButton undoButton redoButton lineButton "
                                                          "textButton eraseButton moveButton zoomButton zendryButton"));
              QTest::keyClick(commandInput(), Qt::Key_F1);
          }},
         {"the help page", [&] { return frame->findChild<QDialog*>(QStringLiteral("helpPage")) != nullptr; },
          [&] {
              auto* help = frame->findChild<QDialog*>(QStringLiteral("helpPage"));
              EXPECT_TRUE(help->isVisible());
              auto* text = help->findChild<QTextBrowser*>();
              ASSERT_NE(text, nullptr);
              EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("CZD")));
              screenshot("02-help-page");
              help->close();
          }}});
}

TEST_F(WindowSession, LinesDrawnWithTheMouseShowAndUndoTakesThemBack)
{
    QPoint from, to;
    run({
        {"LINE typed", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("LINE"); }},
        {"first point", [&] { return atPrompt("first point"); },
         [&] {
             from = window->view().rect().center() - QPoint(150, 50);
             QTest::mouseClick(&window->view(), Qt::LeftButton, {}, from);
         }},
        {"second point", [&] { return atPrompt("next point"); },
         [&] {
             to = from + QPoint(300, 100);
             const auto base = window->view().rubberBandBase();
             ASSERT_TRUE(base) << "a rubber band runs from the first point";
             EXPECT_NEAR(base->x, window->view().pointAt(from).x, window->view().pickAperture());
             QTest::mouseMove(&window->view(), to - QPoint(40, 20));
             screenshot("02-line-rubber-band");
             QTest::mouseClick(&window->view(), Qt::LeftButton, {}, to);
         }},
        {"right click ends LINE", [&] { return atPrompt("next point"); },
         [&] { QTest::mouseClick(&window->view(), Qt::RightButton, {}, to); }},
        {"the line is drawn", [&] { return atCommandPrompt(); },
         [&] {
             screenshot("03-line-drawn");
             const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
             ASSERT_EQ(db.entitiesOf(db.modelSpace()).size(), 1u);
             const AcDbObjectId line = db.entitiesOf(db.modelSpace())[0];
             EXPECT_NE(window->scene().find(line), nullptr);
             EXPECT_EQ(window->scene().topmostAt(window->view().pointAt((from + to) / 2), window->view().pickAperture()), line);
             QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"undone", [&] { return atCommandPrompt() && window->scene().liveCount() == 0; }, [] {}},
    });
    EXPECT_NE(window->commandLine().history().indexOf(QStringLiteral("Command: _U")), -1);
}

TEST_F(WindowSession, PanZoomSelectionWindowsEscapeAndTheSpaceSwitch)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
    auto* view = &window->view();
    wb::editor::ViewState started;
    run({
        {"two lines typed", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("LINE 100,100 200,100 "); }},
        {"and a third", [&] { return atCommandPrompt() && window->scene().liveCount() == 1; },
         [&] { typeIntoCommandLine("LINE 150,50 150,250 "); }},
        {"wheel zoom at the cursor", [&] { return atCommandPrompt() && window->scene().liveCount() == 2; },
         [&] {
             started = host.view().current();
             const QPoint at = view->mapping().toScreen({150, 100}).toPoint();
             QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(view, &wheel);
             EXPECT_NEAR(host.view().current().height, started.height / 1.5625, 1e-6) << "two notches in";
             const wb::gui::Vec2 still = view->pointAt(at);
             EXPECT_NEAR(still.x, 150.0, 0.5);
             EXPECT_NEAR(still.y, 100.0, 0.5);
             // A pan with the middle button, in one gesture with the zoom.
             QTest::mousePress(view, Qt::MiddleButton, {}, at);
             QTest::mouseMove(view, at + QPoint(60, 30));
             QTest::mouseRelease(view, Qt::MiddleButton, {}, at + QPoint(60, 30));
             screenshot("50-zoomed-and-panned");
             const wb::gui::Vec2 moved = view->pointAt(at + QPoint(60, 30));
             EXPECT_NEAR(moved.x, 150.0, 0.5);
             EXPECT_NEAR(moved.y, 100.0, 0.5);
             typeIntoCommandLine("ZOOM P");
         }},
        {"back where it started", [&] { return atCommandPrompt() && host.view().current().height == started.height; },
         [&] {
             EXPECT_DOUBLE_EQ(host.view().current().center.x, started.center.x);
             // Right to left from empty space: a crossing window takes the vertical line only.
             QTest::mouseClick(view, Qt::LeftButton, {}, view->mapping().toScreen({160, 200}).toPoint());
             QTest::mouseMove(view, view->mapping().toScreen({140, 120}).toPoint());
             screenshot("51-crossing-window");
             QTest::mouseClick(view, Qt::LeftButton, {}, view->mapping().toScreen({140, 120}).toPoint());
         }},
        {"crossing selected", [&] { return host.pickFirst().entities().size() == 1; },
         [&] {
             EXPECT_EQ(host.pickFirst().entities()[0], db.entitiesOf(db.modelSpace())[1]);
             screenshot("52-selected-with-grips");
             QTest::keyClick(view, Qt::Key_Escape);
             EXPECT_TRUE(host.pickFirst().entities().empty()) << "Escape clears the selection";
             QTest::mouseClick(window->statusBar().findChild<QWidget*>(QStringLiteral("spaceToggle")), Qt::LeftButton);
         }},
        {"paper space", [&] { return atCommandPrompt() && window->scene().space() == db.paperSpace(); },
         [&] {
             EXPECT_EQ(window->statusBar().findChild<QWidget*>(QStringLiteral("spaceToggle"))->property("text").toString(),
                       QStringLiteral("PAPER"));
             EXPECT_EQ(window->scene().liveCount(), 0u);
             screenshot("53-paper-space");
             QTest::mouseClick(window->statusBar().findChild<QWidget*>(QStringLiteral("spaceToggle")), Qt::LeftButton);
         }},
        {"model space again", [&] { return atCommandPrompt() && window->scene().space() == db.modelSpace(); },
         [&] {
             EXPECT_EQ(window->scene().liveCount(), 2u);
             auto* tabs = window->frame().findChild<QTabBar*>(QStringLiteral("layoutTabs"));
             ASSERT_NE(tabs, nullptr);
             ASSERT_EQ(tabs->count(), 2);
             EXPECT_EQ(tabs->tabText(0), QStringLiteral("Model"));
             EXPECT_EQ(tabs->tabText(1), QStringLiteral("Layout1"));
             EXPECT_EQ(tabs->currentIndex(), 0);
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
         }},
        {"the layout by its tab", [&] { return atCommandPrompt() && window->scene().space() == db.paperSpace(); },
         [&] {
             EXPECT_EQ(host.variables().integer("TILEMODE"), 0);
             screenshot("54-layout-tab");
             auto* tabs = window->frame().findChild<QTabBar*>(QStringLiteral("layoutTabs"));
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
         }},
        {"model space by its tab", [&] { return atCommandPrompt() && window->scene().space() == db.modelSpace(); },
         [&] { EXPECT_EQ(host.variables().integer("TILEMODE"), 1); }},
    });
}

// A drawing with two layouts, each with a line at the same place: the layout that is not the
// drawing's current one is shown to look at, says so, and a click on its line selects nothing
// (the editor would draw and pick in the current layout); on the current one the click selects.
TEST_F(WindowSession, ALayoutOtherThanTheCurrentOneIsShownToLookAtOnly)
{
    const QString path = QDir::temp().filePath(QStringLiteral("zendry-layouts-test-%1.dxf").arg(QCoreApplication::applicationPid()));
    {
        const auto line = [](const char* handle, const char* owner) {
            return QStringLiteral("0\nLINE\n5\n%1\n330\n%2\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbLine\n"
                                  "10\n10\n20\n10\n30\n0\n11\n100\n21\n10\n31\n0\n")
                .arg(QLatin1String(handle), QLatin1String(owner));
        };
        const auto block = [](const char* name, const char* record, const QString& entities) {
            return QStringLiteral("0\nBLOCK\n330\n%2\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\n%1\n70\n0\n"
                                  "10\n0\n20\n0\n30\n0\n3\n%1\n")
                       .arg(QLatin1String(name), QLatin1String(record)) +
                   entities +
                   QStringLiteral("0\nENDBLK\n330\n%1\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n")
                       .arg(QLatin1String(record));
        };
        const auto layout = [](const char* handle, const char* name, const char* order, const char* record) {
            return QStringLiteral("0\nLAYOUT\n5\n%1\n100\nAcDbPlotSettings\n1\n\n44\n210\n45\n148\n"
                                  "100\nAcDbLayout\n1\n%2\n70\n1\n71\n%3\n330\n%4\n")
                .arg(QLatin1String(handle), QLatin1String(name), QLatin1String(order), QLatin1String(record));
        };
        QString dxf = QStringLiteral(
            "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\n100\n0\nENDSEC\n"
            "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n"
            "0\nENDTAB\n0\nTABLE\n2\nBLOCK_RECORD\n70\n3\n"
            "0\nBLOCK_RECORD\n5\n1F\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Model_Space\n"
            "0\nBLOCK_RECORD\n5\n1E\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Paper_Space\n"
            "0\nBLOCK_RECORD\n5\n1D\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Paper_Space0\n"
            "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n");
        dxf += block("*Model_Space", "1F", {}) + block("*Paper_Space", "1E", {}) +
               block("*Paper_Space0", "1D", line("30", "1D"));
        dxf += QStringLiteral("0\nENDSEC\n0\nSECTION\n2\nENTITIES\n") + line("31", "1E") +
               QStringLiteral("0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n") + layout("40", "Sheet 1", "1", "1E") +
               layout("41", "Sheet 2", "2", "1D") + QStringLiteral("0\nENDSEC\n0\nEOF\n");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dxf.toLatin1());
    }
    const auto db = [&]() -> const wb::db::DatabaseImpl& { return wb::db::impl(host.drawing()); };
    const auto tabs = [&] { return window->frame().findChild<QTabBar*>(QStringLiteral("layoutTabs")); };
    const auto clickOnTheLine = [&] { QTest::mouseClick(&window->view(), Qt::LeftButton, {}, onScreen({55, 10, 0})); };
    run({
        {"open it", [&] { return atCommandPrompt(); }, [&] { EXPECT_TRUE(window->openDrawing(path)); }},
        {"its tabs", [&] { return atCommandPrompt() && tabs() && tabs()->count() == 3; },
         [&] {
             EXPECT_EQ(tabs()->tabText(2), QStringLiteral("Sheet 2"));
             QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(2).center());
         }},
        {"the other layout shown",
         [&] { return atCommandPrompt() && window->scene().space().isValid() && window->scene().space() != db().paperSpace() &&
                      window->scene().space() != db().modelSpace(); },
         [&] {
             EXPECT_NE(window->commandLine().history().indexOf(
                           QStringLiteral("Sheet 2 is shown to look at only: drawing and picking go to the current layout, Sheet 1.")),
                       -1);
             EXPECT_EQ(window->scene().liveCount(), 1u);
             clickOnTheLine();
             screenshot("55-other-layout-to-look-at");
         }},
        {"nothing selected there", [&] { return atCommandPrompt(); },
         [&] {
             EXPECT_TRUE(host.pickFirst().entities().empty());
             QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(1).center());
         }},
        {"the current layout shown", [&] { return atCommandPrompt() && window->scene().space() == db().paperSpace(); },
         clickOnTheLine},
        {"its line selected", [&] { return host.pickFirst().entities().size() == 1; }, [] {}},
    });
    QFile::remove(path);
}

// Running object snaps with the mouse: the marker and its name near an end, a click that takes
// the end exactly, F3 and the status bar's OSNAP suspending them; then a grip of the selected
// line dragged to a new point, undone with Ctrl+Z.
TEST_F(WindowSession, SnapsMarkAndTakeEndsAndAGripDraggedMovesItsPoint)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
    auto* view = &window->view();
    const auto lineAt = [&](std::size_t i) { return AcDbLine::cast(db.peek(db.entitiesOf(db.modelSpace())[i])); };
    QWidget* snapToggle = window->statusBar().findChild<QWidget*>(QStringLiteral("snapToggle"));
    ASSERT_NE(snapToggle, nullptr);
    QPoint press;
    // A move on a real X server reaches the view through the server: wait until it has.
    const auto moveTo = [&](QPoint at) {
        const QScopedValueRollback<bool> settling(busy, true);
        QTest::mouseMove(view, at);
        QElapsedTimer waited;
        waited.start();
        while (view->mapFromGlobal(QCursor::pos()) != at && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    run({
        {"a line typed", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("LINE 100,100 200,100 "); }},
        {"LINE again", [&] { return atCommandPrompt() && window->scene().liveCount() == 1; },
         [&] { typeIntoCommandLine("LINE"); }},
        {"near the end", [&] { return atPrompt("first point"); },
         [&] {
             EXPECT_TRUE(snapToggle->property("checked").toBool()) << "running snaps are on";
             const QPoint near = onScreen({200, 100, 0}) + QPoint(3, -2);
             moveTo(near);
             const auto& marker = view->snapMarker();
             ASSERT_TRUE(marker) << "a marker where the click would snap";
             EXPECT_EQ(marker->at, (wb::gui::Vec2{200, 100}));
             EXPECT_EQ(marker->name, QStringLiteral("Endpoint"));
             screenshot("60-endpoint-marker");
             QTest::keyClick(frame, Qt::Key_F3);
             EXPECT_FALSE(view->snapMarker()) << "F3 suspends the running snaps";
             EXPECT_FALSE(snapToggle->property("checked").toBool());
             QTest::mouseClick(snapToggle, Qt::LeftButton);
             moveTo(near + QPoint(1, 0));
             ASSERT_TRUE(view->snapMarker()) << "the status bar's OSNAP turns them on again";
             QTest::mouseClick(view, Qt::LeftButton, {}, near + QPoint(1, 0));
         }},
        {"taken at the end", [&] { return atPrompt("next point"); },
         [&] {
             const auto base = view->rubberBandBase();
             ASSERT_TRUE(base);
             EXPECT_EQ(*base, (wb::gui::Vec2{200, 100})) << "the end exactly, not the pixel clicked";
             QTest::mouseClick(view, Qt::LeftButton, {}, onScreen({200, 150, 0}));
             QTest::keyClick(view, Qt::Key_Return);
         }},
        {"select the first line", [&] { return atCommandPrompt() && window->scene().liveCount() == 2; },
         [&] {
             EXPECT_EQ(lineAt(1)->startPoint(), AcGePoint3d(200, 100, 0));
             QTest::mouseClick(view, Qt::LeftButton, {}, onScreen({130, 100, 0}));
         }},
        {"drag its start grip", [&] { return atCommandPrompt() && host.pickFirst().entities().size() == 1; },
         [&] {
             screenshot("61-grips");
             press = onScreen({100, 100, 0});
             QTest::mousePress(view, Qt::LeftButton, {}, press);
         }},
        {"stretching", [&] { return atPrompt("stretch point"); },
         [&] {
             moveTo(press + QPoint(0, -40));
             screenshot("62-grip-dragged");
             QTest::mouseRelease(view, Qt::LeftButton, {}, press + QPoint(0, -40));
         }},
        {"the start moved", [&] { return atCommandPrompt() && lineAt(0)->startPoint() != AcGePoint3d(100, 100, 0); },
         [&] {
             const wb::gui::Vec2 dropped = view->pointAt(press + QPoint(0, -40));
             // As precisely as the pixel it was dropped on.
             EXPECT_NEAR(lineAt(0)->startPoint().x, dropped.x, 1.0 / view->scale());
             EXPECT_NEAR(lineAt(0)->startPoint().y, dropped.y, 1.0 / view->scale());
             EXPECT_EQ(lineAt(0)->endPoint(), AcGePoint3d(200, 100, 0));
             EXPECT_EQ(host.pickFirst().entities().size(), 1u) << "the line stays selected";
             QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"undone", [&] { return atCommandPrompt() && lineAt(0)->startPoint() == AcGePoint3d(100, 100, 0); }, [] {}},
    });
}

// The registry and the settings are fresh (the X-server helper gives the run a configuration
// folder of its own): the double click reaches the panel through the window's own double-click
// action, not the add-on's hook.
TEST_F(WindowSession, CzdClickTypeEnterEscapeThenRightClickAndDoubleClickOpenThePanelOnATextLine)
{
    ASSERT_TRUE(wb::input::loadBundledAddon());
    wb::gui::Vec2 clicked;
    QPointer<QWidget> panelWindow;
    run({
        {"zoomed in", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("ZOOM C 100,85 60"); }},
        {"CZD typed", [&] { return atCommandPrompt() && host.view().current().height == 60.0; },
         [&] { typeIntoCommandLine("CZD"); }},
        {"insertion point", [&] { return atPrompt("Выберите точку вставки"); },
         [&] {
             screenshot("10-czd-point-prompt");
             const QPoint at = window->view().rect().center() - QPoint(200, -100);
             clicked = window->view().pointAt(at);
             QTest::mouseClick(&window->view(), Qt::LeftButton, {}, at);
         }},
        {"panel open", [&] { return control(TEXT_LINE) != nullptr; },
         [&] {
             screenshot("11-czd-panel-open");
             typeText(control(TEXT_LINE), QStringLiteral("Первая строка"));
             screenshot("12-czd-first-line-typed");
             QTest::keyClick(control(TEXT_LINE), Qt::Key_Return);
             typeText(control(TEXT_LINE), QStringLiteral("Вторая строка"));
             screenshot("13-czd-second-line-typed");
             QTest::keyClick(control(TEXT_LINE), Qt::Key_Escape);
         }},
        {"panel closed", [&] { return atCommandPrompt(); },
         [&] {
             screenshot("14-czd-lines-in-drawing");
             EXPECT_EQ(QApplication::focusWidget(), commandInput()) << "the command line has the focus again";
             EXPECT_EQ(window->commandLine().prompt(), QStringLiteral("Command: "));
             const auto lines = texts();
             ASSERT_EQ(lines.size(), 2u);
             EXPECT_EQ(textOf(lines[0]), "Первая строка");
             EXPECT_EQ(textOf(lines[1]), "Вторая строка");
             for (AcDbObjectId id : lines) {
                 const wb::gui::Scene::Item* item = window->scene().find(id);
                 ASSERT_NE(item, nullptr) << "the view shows the new line";
                 ASSERT_EQ(item->graphics.texts.size(), 1u);
                 EXPECT_NE(window->scene().layoutOf(item->graphics.texts[0]), nullptr) << "drawn with its glyphs";
             }
             const auto* first = AcDbText::cast(wb::db::impl(host.drawing()).peek(lines[0]));
             EXPECT_NEAR(first->position().x, clicked.x, window->view().pickAperture());
             EXPECT_NEAR(first->position().y, clicked.y, window->view().pickAperture());
         }},
        {"right click on the unselected text", [&] { return atCommandPrompt(); },
         [&] {
             EXPECT_TRUE(host.pickFirst().entities().empty());
             QTest::mouseClick(&window->view(), Qt::RightButton, {}, insideText(texts()[0]));
         }},
        {"context menu", [&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
         [&] {
             ASSERT_EQ(host.pickFirst().entities().size(), 1u) << "the right click selected the text";
             EXPECT_EQ(host.pickFirst().entities()[0], texts()[0]);
             screenshot("21-text-context-menu");
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             QAction* zendry = nullptr;
             for (QAction* a : menu->actions())
                 if (a->data().toUInt() == TEXT_MENU_ITEM)
                     zendry = a;
             ASSERT_NE(zendry, nullptr);
             EXPECT_EQ(zendry->text(), QStringLiteral("Зендри"));
             QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(zendry).center());
         }},
        {"panel on the first line", [&] { return control(TEXT_LINE) != nullptr; },
         [&] {
             screenshot("22-panel-on-selected-text");
             EXPECT_EQ(controlText(TEXT_LINE), QStringLiteral("Первая строка"));
             QTest::keyClick(control(TEXT_LINE), Qt::Key_Escape);
         }},
        {"double click", [&] { return atCommandPrompt(); },
         [&] { QTest::mouseDClick(&window->view(), Qt::LeftButton, {}, insideText(texts()[1])); }},
        {"panel on the second line", [&] { return control(TEXT_LINE) != nullptr; },
         [&] {
             screenshot("23-panel-after-double-click");
             EXPECT_EQ(controlText(TEXT_LINE), QStringLiteral("Вторая строка"));
             panelWindow = panel();
             QTest::keyClick(control(TEXT_LINE), Qt::Key_F4);  // edit another: pick it in the drawing
         }},
        {"the panel hides for the pick", [&] { return atPrompt("Выберите примитив") && !panelWindow->isVisible(); },
         [&] {
             screenshot("24-panel-hidden-for-a-pick");
             QTest::mouseClick(&window->view(), Qt::LeftButton, {}, insideText(texts()[0]));
         }},
        {"and comes back on the picked line", [&] { return panelWindow->isVisible() && control(TEXT_LINE) != nullptr; },
         [&] {
             screenshot("25-panel-back-on-the-picked-line");
             EXPECT_EQ(controlText(TEXT_LINE), QStringLiteral("Первая строка"));
             QTest::keyClick(control(TEXT_LINE), Qt::Key_Escape);
         }},
        {"back at the prompt", [&] { return atCommandPrompt(); }, [] {}},
    });
    const QString history = window->commandLine().history();
    EXPECT_NE(history.indexOf(QStringLiteral("Command: CZD")), -1);
    EXPECT_NE(history.indexOf(QStringLiteral("Command: CZendry")), -1) << "the menu item typed the command";
}

TEST_F(WindowSession, CtrlZWithTheCommandLineFocusedUndoesTheDrawing)
{
    run({
        {"a line typed", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("LINE 100,100 200,100 "); }},
        {"Ctrl+Z in the command line", [&] { return atCommandPrompt() && window->scene().liveCount() == 1; },
         [&] {
             QTest::keyClicks(commandInput(), QStringLiteral("ZO"));
             ASSERT_EQ(QApplication::focusWidget(), commandInput());
             QTest::keyClick(commandInput(), Qt::Key_Z, Qt::ControlModifier);
         }},
        {"the line is undone", [&] { return atCommandPrompt() && window->scene().liveCount() == 0; },
         [&] { EXPECT_NE(window->commandLine().history().indexOf(QStringLiteral("Command: _U")), -1); }},
    });
}

// The panel opens over the middle of the view; the text is picked just below it, and lines
// written with Enter go on downwards past the view's lower edge. Each time, the view pans so that
// the line being written is in sight and clear of the panel.
TEST_F(WindowSession, TheViewFollowsTheLinesWrittenInThePanel)
{
    ASSERT_TRUE(wb::input::loadBundledAddon());
    constexpr int LINES = 12;
    const auto inSight = [&](AcDbObjectId id) {
        const wb::gui::Scene::Item* item = window->scene().find(id);
        if (!item || !item->graphics.box)
            return false;
        const QRectF box = window->view().screenMapping().boxToScreen(*item->graphics.box);
        const QRect cover(window->view().mapFromGlobal(panel()->frameGeometry().topLeft()), panel()->frameGeometry().size());
        return QRectF(window->view().rect()).contains(box) && !QRectF(cover).intersects(box);
    };
    std::vector<bool> seen;
    run({
        {"zoomed in", [&] { return atCommandPrompt(); }, [&] { typeIntoCommandLine("ZOOM C 100,100 40"); }},
        {"CZD", [&] { return atCommandPrompt() && host.view().current().height == 40.0; },
         [&] { typeIntoCommandLine("CZD"); }},
        {"a point low in the view", [&] { return atPrompt("Выберите точку вставки"); },
         [&] { typeIntoCommandLine("100,88"); }},
        {"lines written", [&] { return control(TEXT_LINE) != nullptr; },
         [&] {
             const auto settle = [] {
                 QElapsedTimer settling;
                 settling.start();
                 while (settling.elapsed() < 100)
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
             };
             for (int written = 0; written < LINES; ++written) {
                 typeText(control(TEXT_LINE), QStringLiteral("Строка %1").arg(written + 1));
                 settle();  // the view follows once the window has seen the change
                 const auto lines = texts();
                 seen.push_back(!lines.empty() && inSight(lines.back()));
                 QTest::keyClick(control(TEXT_LINE), Qt::Key_Return);
                 settle();
             }
             screenshot("15-view-follows-the-lines");
             QTest::keyClick(control(TEXT_LINE), Qt::Key_Escape);
         }},
        {"back", [&] { return atCommandPrompt(); }, [] {}},
    });
    ASSERT_EQ(seen.size(), std::size_t(LINES));
    for (int i = 0; i < LINES; ++i)
        EXPECT_TRUE(seen[i]) << "line " << i + 1 << " was out of sight";
    const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const auto* last = AcDbText::cast(db.peek(texts().back()));
    EXPECT_LT(last->position().y, 100.0 - 20.0) << "the lines went below where the view first ended";
}

TEST_F(WindowSession, ADrawingThatCannotBeReadSaysWhyAndTheOpenOneStays)
{
    AcDbDatabase* before = &host.drawing();
    const std::string missing = "/nonexistent/zendry-window-test.dxf";
    run({
        {"open a missing file", [&] { return atCommandPrompt(); },
         [&] { EXPECT_FALSE(window->openDrawing(QString::fromStdString(missing))); }},
        {"message box", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
         [&] {
             screenshot("30-open-failed-message");
             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             EXPECT_NE(box->text().indexOf(QString::fromStdString(missing)), -1);
             box->accept();
         }},
        {"back", [&] { return atCommandPrompt(); }, [] {}},
    });
    EXPECT_EQ(&host.drawing(), before);
    EXPECT_NE(window->commandLine().history().indexOf(QString::fromStdString(missing)), -1) << "and on the command line";
}

TEST_F(WindowSession, OpeningALargeDrawingShowsItsProgressAndTheWindowKeepsWorking)
{
    // LINE after LINE in model space, as many as make the reading take a while.
    constexpr int LINES = 200000;
    const QString path = QDir::temp().filePath(QStringLiteral("zendry-window-test-%1.dxf").arg(QCoreApplication::applicationPid()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1018\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < LINES; ++i) {
            const double x = (i % 500) * 10.0, y = (i / 500) * 10.0;
            dxf += QStringLiteral("0\nLINE\n5\n%1\n8\n0\n10\n%2\n20\n%3\n11\n%4\n21\n%5\n")
                       .arg(i + 0x100, 0, 16).arg(x).arg(y).arg(x + 8).arg(y + 4).toLatin1();
        }
        dxf += "0\nENDSEC\n0\nEOF\n";
        file.write(dxf);
    }
    run({
        {"open it", [&] { return atCommandPrompt(); }, [&] { EXPECT_TRUE(window->openDrawing(path)); }},
        {"progress shown", [] { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr; },
         [&] {
             // This step runs from the window's event loop while the file is still being read.
             EXPECT_EQ(window->scene().liveCount(), 0u);
             screenshot("40-opening-a-large-drawing");
             EXPECT_NE(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())->labelText().indexOf(
                           QStringLiteral("zendry-window-test")),
                       -1);
         }},
        {"open", [&] { return atCommandPrompt() && window->scene().liveCount() == LINES; },
         [&] {
             screenshot("41-large-drawing-open");
             EXPECT_TRUE(frame->windowTitle().startsWith(QFileInfo(path).fileName()));
         }},
    });
    QFile::remove(path);
}

// A crash left two automatic saves: the window asks about each, the newer first; the one
// discarded is gone, the one opened shows as the drawing it is a copy of, changed and unsaved,
// and a clean exit removes it.
TEST_F(WindowSession, AnAutomaticSaveACrashLeftIsOfferedThenDiscardedOrOpened)
{
    const QString cache = QDir::temp().filePath(QStringLiteral("zendry-window-cache-%1").arg(QCoreApplication::applicationPid()));
    QDir(cache).removeRecursively();
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    const QString folder = wb::gui::Autosave::folder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // A copy of `lines` lines, saved `minutesAgo`, of the drawing `drawing`.
    const auto leave = [&](const QString& base, int lines, const QString& drawing, int minutesAgo) {
        QByteArray dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1018\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < lines; ++i)
            dxf += QStringLiteral("0\nLINE\n5\n%1\n8\n0\n10\n%2\n20\n0\n11\n%3\n21\n10\n").arg(i + 0x100, 0, 16).arg(i * 20).arg(i * 20 + 10).toLatin1();
        dxf += "0\nENDSEC\n0\nEOF\n";
        const std::string copy = (folder + "/" + base + ".dxf").toStdString();
        std::ofstream(copy, std::ios::binary) << dxf.toStdString();
        std::filesystem::last_write_time(copy, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
        QFile info(folder + "/" + base + ".txt");
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(drawing.toUtf8() + "\n");
    };
    const QString newer = QStringLiteral("plan-%1").arg(ended), older = QStringLiteral("site-%1").arg(ended);
    leave(newer, 3, QStringLiteral("/drawings/plan.dxf"), 2);
    leave(older, 5, QStringLiteral("/drawings/site.dxf"), 30);

    std::optional<wb::gui::LeftBehindCopy> recovered;
    const auto question = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    const auto answer = [&](const char* drawing, const char* button, const char* shot) {
        screenshot(shot);
        QMessageBox* box = question();
        EXPECT_NE(box->text().indexOf(QLatin1String(drawing)), -1) << box->text().toStdString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QLatin1String(button))
                b->click();
    };
    run({
        {"offered", [&] { return atCommandPrompt(); },
         [&] {
             recovered = wb::gui::offerRecovery(
                 [&](const wb::gui::LeftBehindCopy& copy) { return wb::gui::askToOpenCopy(frame, copy); });
             if (recovered)
                 window->openRecovered(*recovered);
         }},
        {"the newer: discard", [&] { return question() != nullptr; }, [&] { answer("plan.dxf", "Discard", "50-recover-discard"); }},
        {"the older: open", [&] { return question() && question()->text().contains(QLatin1String("site.dxf")); },
         [&] { answer("site.dxf", "Open", "51-recover-open"); }},
        {"opened", [&] { return atCommandPrompt() && window->scene().liveCount() == 5; },
         [&] {
             screenshot("52-recovered");
             EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("site.dxf")));
             EXPECT_TRUE(frame->isWindowModified()) << "the drawing's file does not hold it yet";
         }},
    });
    ASSERT_TRUE(recovered);
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + newer + ".dxf"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + older + ".dxf")) << "kept while the window holds it unsaved";
    window.reset();
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::Files)) << "a clean exit leaves nothing to recover";
    qunsetenv("XDG_CACHE_HOME");
    QDir(cache).removeRecursively();
}

}  // namespace
