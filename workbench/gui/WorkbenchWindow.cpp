#include "workbench/gui/WorkbenchWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineF>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <limits>
#include <utility>
#include <QTimer>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/DocumentManager.h"
#include "workbench/editor/DoubleClick.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/DrawingView.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/EmptyModelSpace.h"
#include "workbench/editor/FontSupport.h"
#include "workbench/editor/ObjectSnaps.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/gui/CommandLineWidget.h"
#include "workbench/gui/ContextMenuPresenter.h"
#include "workbench/gui/CursorSnap.h"
#include "workbench/gui/DrawingLoad.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/gui/HelpPage.h"
#include "workbench/gui/HostTexts.h"
#include "workbench/gui/LayersDock.h"
#include "workbench/gui/LayoutTabs.h"
#include "workbench/gui/MainMenus.h"
#include "workbench/gui/MainToolbar.h"
#include "workbench/gui/PropertiesDock.h"
#include "workbench/gui/RecentFiles.h"
#include "workbench/gui/DrawingPrint.h"
#include "workbench/gui/StatusBar.h"
#include "workbench/gui/TextInSight.h"
#include "workbench/gui/WindowSettings.h"
#include "workbench/render/Layouts.h"
#include "workbench/input/GuiInputSource.h"

namespace wb::gui {
namespace {

// A layout's name on its tab.
QString layoutName(const wb::db::DatabaseImpl& db, AcDbObjectId block)
{
    for (const wb::render::Layout& layout : wb::render::paperLayouts(db))
        if (layout.block == block)
            return QString::fromStdString(layout.name);
    return {};
}

// View changes by the user closer together than this are one gesture: ZOOM Previous goes back
// to where the gesture began, not one wheel notch.
constexpr qint64 GESTURE_MS = 1000;
constexpr int COMMAND_LINE_HEIGHT = 160;

const QString DXF_FILTER = QStringLiteral("*.dxf");

bool sameView(const editor::ViewState& a, const editor::ViewState& b)
{
    return a.center.x == b.center.x && a.center.y == b.center.y && a.height == b.height;
}

// The window's own keys: they act on the drawing whichever of its widgets has the focus, so the
// command line's editor must not take Ctrl+Z for its own undo.
bool isWindowKey(const QKeyEvent& key)
{
    static const QKeySequence::StandardKey standard[] = {QKeySequence::Undo, QKeySequence::Save,
                                                         QKeySequence::Open, QKeySequence::New,
                                                         QKeySequence::Print, QKeySequence::HelpContents};
    for (const QKeySequence::StandardKey k : standard)
        if (key.matches(k))
            return true;
    const QKeyCombination pressed = key.keyCombination();
    return pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) || pressed == QKeyCombination(Qt::Key_Escape);
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(editor::Host& host, QMainWindow& frame, input::GuiInputSource& input)
    : QObject(&frame),
      m_host(host),
      m_frame(frame),
      m_input(input),
      m_settings(userSettings()),
      m_recent(std::make_unique<RecentFiles>(*m_settings)),
      m_sync(host, m_scene),
      m_selection(m_scene, host.pickFirst()),
      m_contextMenu(std::make_unique<ContextMenuPresenter>(host)),
      m_view(new DrawingView(&frame)),
      m_commandLine(nullptr),
      m_status(new StatusBar(&frame)),
      m_tabs(new LayoutTabs(&frame))
{
    m_view->setObjectName(QStringLiteral("drawingView"));
    auto* centre = new QWidget(&frame);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
    column->addWidget(m_tabs);
    frame.setCentralWidget(centre);
    auto* dock = new QDockWidget(tr("Command Line"), &frame);
    dock->setObjectName(QStringLiteral("commandLineDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_commandLine = new CommandLineWidget(dock);
    dock->setWidget(m_commandLine);
    frame.addDockWidget(Qt::BottomDockWidgetArea, dock);
    frame.resizeDocks({dock}, {COMMAND_LINE_HEIGHT}, Qt::Vertical);
    frame.setStatusBar(m_status);
    m_commandLine->appendNote(tr("Type a command below: CZD edits texts (or double-click or right-click a text), LINE "
                                 "and TEXT draw, ERASE and MOVE change, U undoes. The middle button or the arrow keys "
                                 "pan, the wheel zooms, F8 switches ORTHO, F1 opens the help."));

    MenuHandlers handlers;
    handlers.command = [this](const std::string& line) { typeCommand(line); };
    handlers.newDrawing = [this] { newDrawing(); };
    handlers.open = [this] { openChosen(); };
    handlers.openRecent = [this](const QString& path) {
        if (atCommandPrompt() && mayDiscardChanges())
            openDrawing(path);
    };
    handlers.save = [this] { save(); };
    handlers.saveAs = [this] { saveAs(); };
    handlers.print = [this] { printDrawing(&m_frame, m_scene, m_view->shownWorld()); };
    handlers.exportPdf = [this] { exportPdf(&m_frame, m_scene, m_view->shownWorld(), m_path); };
    handlers.exit = [this] { m_frame.close(); };
    handlers.about = [this] { showAbout(); };
    handlers.recentFiles = [this] { return m_recent->list(); };
    handlers.moduleItemChosen = [this] { m_input.poke(); };
    handlers.help = [this] { HelpPage::show(&m_frame); };
    new MainToolbar(frame, handlers);
    m_menus = new MainMenus(frame, host, std::move(handlers));
    m_layers = new LayersDock(host, [this](const std::string& line) { typeCommand(line); }, &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_layers);
    m_properties = new PropertiesDock(host, [this](const std::string& line) { typeCommand(line); }, &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_properties);

    auto* ortho = new QShortcut(QKeySequence(Qt::Key_F8), &frame);
    connect(ortho, &QShortcut::activated, this, &WorkbenchWindow::toggleOrtho);
    auto* snaps = new QShortcut(QKeySequence(Qt::Key_F3), &frame);
    connect(snaps, &QShortcut::activated, this, &WorkbenchWindow::toggleSnaps);
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), &frame);
    connect(cancel, &QShortcut::activated, this, [this] {
        m_commandLine->clearInput();
        escape();
    });
    loadDoubleClickActions(*m_settings, host.doubleClickActions());
    // Application-wide: the window's keys are seen before the focused widget takes them, and the
    // dialogs a module opens over the window are seen when they show.
    qApp->installEventFilter(this);

    hookHost();
    connectView();
    m_view->setScene(&m_scene);
    m_drawing = &m_host.drawing();
    m_savedRevision = wb::db::impl(m_host.drawing()).revision();
    m_autosave = std::make_unique<Autosave>(
        host, [this] { return wb::db::impl(m_host.drawing()).revision() != m_savedRevision; },
        [this] { return atCommandPrompt(); });
    refresh();
}

WorkbenchWindow::~WorkbenchWindow()
{
    m_host.fonts().setMissingNoticed({});
    m_host.transcript().setSink({});
    m_host.display().setRepaint({});
    m_input.setPromptObserver({});
}

void WorkbenchWindow::hookHost()
{
    m_host.transcript().setSink([this](std::string_view text) {
        m_commandLine->appendTranscript(
            HostTexts::translate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    });
    // A command that changes the drawing asks for it on the screen at once (the add-on after each
    // key it writes into a text): only what changed is painted, and nothing when nothing did.
    m_host.display().setRepaint([this] {
        refresh();
        m_view->paintNow();
    });
    m_input.setPromptObserver([this](const editor::Prompt* prompt) { promptChanged(prompt); });
    // Fonts are looked up as the view paints: they are named once the paint is over.
    m_host.fonts().setMissingNoticed(
        [this] { QTimer::singleShot(0, this, [this] { m_host.fonts().tellMissing(); }); });
}

void WorkbenchWindow::connectView()
{
    connect(m_view, &DrawingView::pointClicked, this,
            [this](editor::Vec2 world, QPointF screen) { pointClicked(world, screen); });
    connect(m_view, &DrawingView::leftReleased, this,
            [this](editor::Vec2 world, QPointF screen) { leftReleased(world, screen); });
    connect(m_view, &DrawingView::rightClicked, this,
            [this](editor::Vec2 world, QPoint global) { rightClicked(world, global); });
    connect(m_view, &DrawingView::doubleClicked, this, [this](editor::Vec2 world) { doubleClicked(world); });
    connect(m_view, &DrawingView::cursorMoved, this, [this](editor::Vec2 world) {
        showCoordinates(world);
        showSnap(m_view->cursorUnconstrained());
    });
    connect(m_view, &DrawingView::viewChanged, this, [this] { viewMovedByUser(); });
    connect(m_view, &DrawingView::resized, this, [this](QSize pixels) {
        m_host.view().setViewportPixels(pixels.width(), pixels.height());
    });
    connect(m_view, &DrawingView::typed, m_commandLine, &CommandLineWidget::type);
    connect(m_view, &DrawingView::enterPressed, m_commandLine, &CommandLineWidget::submit);
    connect(m_commandLine, &CommandLineWidget::lineEntered, this,
            [this](const QString& line) { m_input.enterLine(line.toStdString()); });
    connect(m_status, &StatusBar::orthoToggled, this, [this](bool) { toggleOrtho(); });
    connect(m_status, &StatusBar::snapsToggled, this, [this](bool) { toggleSnaps(); });
    connect(m_status, &StatusBar::lineweightsToggled, m_view, &DrawingView::setLineweights);
    connect(m_tabs, &LayoutTabs::spaceChosen, this, [this](AcDbObjectId space) { showSpace(space); });
    connect(m_status, &StatusBar::spaceToggled, this,
            [this](bool model) { typeCommand(model ? "_TILEMODE 1" : "_TILEMODE 0"); });
}

void WorkbenchWindow::show()
{
    restoreWindowState(m_frame, *m_settings);
    m_frame.show();
    m_commandLine->focusInput();
}

bool WorkbenchWindow::atCommandPrompt() const
{
    const editor::Prompt* prompt = m_input.waiting();
    return prompt && prompt->topLevel;
}

void WorkbenchWindow::showLineweights(bool shown)
{
    m_status->setLineweights(shown);
    m_view->setLineweights(shown);
}

void WorkbenchWindow::refresh()
{
    const bool newDrawing = &m_host.drawing() != m_drawing;
    if (newDrawing) {
        m_drawing = &m_host.drawing();
        m_path = QString::fromStdString(m_host.documents().current().path());
        m_savedRevision = wb::db::impl(m_host.drawing()).revision();
    }
    const AcDbObjectId spaceBefore = m_scene.space();
    const SceneChange change = m_sync.sync();
    // The drawing's own LWDISPLAY when it is first shown; LWT switches it for the view.
    if (newDrawing || !spaceBefore.isValid())
        showLineweights(m_scene.lineweightsShown());
    if (!change.changed.empty())
        noteTextInHand(change.changed);
    if (change.everything) {
        if (m_scene.space() != spaceBefore && spaceBefore.isValid()) {
            // Another space: show all of it.
            editor::View& view = m_host.view();
            if (const auto box = m_scene.extents())
                view.show(editor::viewOfBox(view, *box));
        }
        m_view->redrawAll();
    } else if (!change.empty()) {
        m_view->redrawBoxes(change.boxes);
    }
    showEditorView();
    m_view->setHighlighted(m_host.pickFirst().entities());
    const editor::SystemVariables& variables = m_host.variables();
    const bool ortho = variables.integer("ORTHOMODE") == 1;
    m_view->setOrtho(ortho);
    m_view->setPickBox(variables.integer("PICKBOX"), true);
    m_status->setOrtho(ortho);
    m_status->setSnaps((variables.integer("OSMODE") & editor::snap::SUSPENDED) == 0);
    m_status->setModelSpace(variables.integer("TILEMODE") != 0);
    if (newDrawing || m_scene.space() != spaceBefore) {
        m_tabs->showDrawing(wb::db::impl(m_host.drawing()), m_scene.space());
        if (showsOtherLayout())
            m_commandLine->appendNote(
                tr("%1 is shown to look at only: drawing and picking go to the current layout, %2. Choose its tab to "
                   "edit there.")
                    .arg(layoutName(wb::db::impl(m_host.drawing()), m_scene.space()),
                         layoutName(wb::db::impl(m_host.drawing()), editor::currentSpaceOf(m_host))));
    }
    m_menus->refreshApplicationMenus();
    if (!change.everything && !change.changed.empty()) {
        m_layers->entitiesChanged(change.changed);
        m_properties->entitiesChanged(change.changed);
    }
    m_layers->refresh();
    m_properties->refresh();
    showTitle();
}

bool WorkbenchWindow::showsOtherLayout() const
{
    return m_scene.space().isValid() && m_scene.space() != editor::currentSpaceOf(m_host);
}

void WorkbenchWindow::showSpace(AcDbObjectId space)
{
    const bool model = space == wb::db::impl(m_host.drawing()).modelSpace();
    if (!model)
        m_sync.showLayout(space);
    if (!atCommandPrompt()) {
        m_tabs->showDrawing(wb::db::impl(m_host.drawing()), m_scene.space());
        return;
    }
    if (model != (m_host.variables().integer("TILEMODE") != 0))
        typeCommand(model ? "_TILEMODE 1" : "_TILEMODE 0");
    else
        refresh();
}

void WorkbenchWindow::showEditorView()
{
    const editor::ViewState& wanted = m_host.view().current();
    if (sameView(wanted, m_viewShown))
        return;
    m_viewShown = wanted;
    m_view->setView(wanted.center, wanted.height);
}

void WorkbenchWindow::viewMovedByUser()
{
    editor::View& view = m_host.view();
    const editor::ViewState now{m_view->viewCenter(), m_view->viewHeight()};
    if (sameView(now, m_viewShown))
        return;
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    if (m_lastUserViewChange >= 0 && at - m_lastUserViewChange < GESTURE_MS)
        view.previous();
    view.show(now);
    m_viewShown = now;
    m_lastUserViewChange = at;
}

void WorkbenchWindow::promptChanged(const editor::Prompt* prompt)
{
    refresh();
    const bool atPrompt = prompt && prompt->topLevel;
    m_menus->setAtCommandPrompt(atPrompt);
    m_commandLine->setWaitingPrompt(prompt ? HostTexts::translate(QString::fromStdString(prompt->text)) : QString());
    if (atPrompt) {
        m_textInHand = AcDbObjectId::kNull;
        takeBackFocus();
    } else {
        m_selection.dropWindow();
    }
    m_view->setSelectionWindowStart(m_selection.windowStart());
    std::optional<editor::Vec2> base;
    if (prompt && prompt->base) {
        const AcGePoint3d world = m_host.prompts().toWorld(*prompt->base);
        base = editor::Vec2{world.x, world.y};
    }
    m_view->setRubberBandBase(base);
    showSnap(m_view->cursorUnconstrained());
}

void WorkbenchWindow::showSnap(editor::Vec2 world)
{
    const editor::Prompt* prompt = m_input.waiting();
    m_view->setSnapMarker(prompt ? snapUnderCursor(m_host, m_scene, *prompt, world, 1.0 / m_view->scale()) : std::nullopt);
}

void WorkbenchWindow::pointClicked(editor::Vec2 world, QPointF screen)
{
    const editor::Prompt* prompt = m_input.waiting();
    if (!prompt || showsOtherLayout())
        return;
    if (prompt->topLevel) {
        // A grip of the selection grabbed: dragged (or clicked, then clicked again) to where it goes.
        if (const std::optional<editor::Vec2> grip = m_view->gripAt(screen)) {
            m_host.pickFirst().setHotGrip(*grip);
            m_gripPressedAt = screen;
            typeCommand("_GRIP_STRETCH");
            return;
        }
        const bool removing = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        m_selection.click(world, m_view->pickAperture(), removing);
        m_view->setSelectionWindowStart(m_selection.windowStart());
        m_view->setHighlighted(m_host.pickFirst().entities());
        return;
    }
    enterClickedPoint(world, screen);
}

void WorkbenchWindow::enterClickedPoint(editor::Vec2 world, QPointF screen)
{
    // A snapped point is given exactly; a plain click as precisely as its pixel. The snap is
    // looked for where the click is, whatever the cursor last showed.
    showSnap(m_view->screenMapping().toWorld(screen));
    const std::optional<SnapMarker>& snapped = m_view->snapMarker();
    const editor::Vec2 at = snapped ? snapped->at : world;
    const AcGePoint3d ucs = m_host.prompts().toUcs(AcGePoint3d(at.x, at.y, 0.0));
    m_input.enterPoint(ucs, snapped ? 0.0 : 1.0 / m_view->scale());
}

void WorkbenchWindow::leftReleased(editor::Vec2 world, QPointF screen)
{
    const std::optional<QPointF> pressed = std::exchange(m_gripPressedAt, std::nullopt);
    const editor::Prompt* prompt = m_input.waiting();
    if (!pressed || !prompt || prompt->topLevel || showsOtherLayout())
        return;
    // Released where it was pressed, the grip stays hot for the next click.
    if (QLineF(*pressed, screen).length() >= GRIP_DRAG_PIXELS)
        enterClickedPoint(world, screen);
}

void WorkbenchWindow::rightClicked(editor::Vec2 world, QPoint global)
{
    const editor::Prompt* prompt = m_input.waiting();
    if (!prompt)
        return;
    if (!prompt->topLevel) {
        m_input.enterLine({});  // Enter, as the host family's right click does during a command
        return;
    }
    m_selection.dropWindow();
    m_view->setSelectionWindowStart({});
    m_host.pickFirst().rightClickOn(showsOtherLayout() ? AcDbObjectId{} : m_scene.topmostAt(world, m_view->pickAperture()));
    m_view->setHighlighted(m_host.pickFirst().entities());
    const std::optional<std::string> line = m_contextMenu->popUp(global, m_view);
    if (line && !line->empty())
        typeCommand(*line);
    else
        m_input.poke();
    refresh();
}

void WorkbenchWindow::doubleClicked(editor::Vec2 world)
{
    const editor::Prompt* prompt = m_input.waiting();
    if (!prompt || !prompt->topLevel || showsOtherLayout())
        return;
    const AcDbObjectId hit = m_scene.topmostAt(world, m_view->pickAperture());
    m_selection.dropWindow();
    m_view->setSelectionWindowStart({});
    editor::doubleClick(m_host, AcGePoint3d(world.x, world.y, 0.0), hit);
    m_view->setHighlighted(m_host.pickFirst().entities());
    m_input.poke();
}

void WorkbenchWindow::escape()
{
    const editor::Prompt* prompt = m_input.waiting();
    if (prompt && !prompt->topLevel) {
        m_input.cancel();
        return;
    }
    m_selection.escape();
    m_view->setSelectionWindowStart({});
    m_view->setHighlighted(m_host.pickFirst().entities());
}

void WorkbenchWindow::typeCommand(const std::string& line)
{
    m_host.commandLine().queue(line + "\n", true);
    const editor::Prompt* prompt = m_input.waiting();
    if (prompt && !prompt->topLevel)
        m_input.cancel();
    else
        m_input.poke();
}

void WorkbenchWindow::showCoordinates(editor::Vec2 world)
{
    const AcGePoint3d ucs = m_host.prompts().toUcs(AcGePoint3d(world.x, world.y, 0.0));
    const editor::SystemVariables& v = m_host.variables();
    const auto format = [&](double value) {
        return QString::fromStdString(editor::formatReal(value, v.integer("LUNITS"), v.integer("LUPREC"), 0));
    };
    m_status->setCoordinates(QStringLiteral("%1, %2, %3").arg(format(ucs.x), format(ucs.y), format(0.0)));
}

void WorkbenchWindow::toggleSnaps()
{
    editor::SystemVariables& variables = m_host.variables();
    const int modes = variables.integer("OSMODE") ^ editor::snap::SUSPENDED;
    variables.set("OSMODE", modes);
    m_host.transcript().block((modes & editor::snap::SUSPENDED) != 0 ? "<Osnap off>\n" : "<Osnap on>\n");
    refresh();
    showSnap(m_view->cursorUnconstrained());
}

void WorkbenchWindow::toggleOrtho()
{
    editor::SystemVariables& variables = m_host.variables();
    const int on = variables.integer("ORTHOMODE") == 1 ? 0 : 1;
    variables.set("ORTHOMODE", on);
    m_host.transcript().block(on ? "<Ortho on>\n" : "<Ortho off>\n");
    refresh();
}

void WorkbenchWindow::newDrawing()
{
    if (!atCommandPrompt() || !mayDiscardChanges())
        return;
    m_host.replaceDrawing(std::make_unique<AcDbDatabase>(true), {});
    drawingReplaced({});
}

void WorkbenchWindow::openChosen()
{
    if (!atCommandPrompt() || !mayDiscardChanges())
        return;
    const QString folder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    const QString path = QFileDialog::getOpenFileName(&m_frame, tr("Open Drawing"), folder,
                                                      tr("DXF drawings (%1);;All files (*)").arg(DXF_FILTER));
    if (!path.isEmpty())
        openDrawing(path);
}

bool WorkbenchWindow::openDrawing(const QString& path)
{
    LoadedDrawing loaded = loadWithProgress(path, &m_frame);
    if (!loaded.drawing) {
        m_host.transcript().block(loaded.error + "\n");
        QMessageBox::warning(&m_frame, tr("Cannot Open Drawing"), QString::fromStdString(loaded.error));
        if (!QFileInfo::exists(path))
            m_recent->remove(path);
        return false;
    }
    m_host.replaceDrawing(std::move(loaded.drawing), path.toStdString());
    m_recent->add(path);
    drawingReplaced(path);
    return true;
}

bool WorkbenchWindow::openRecovered(const LeftBehindCopy& copy)
{
    LoadedDrawing loaded = loadWithProgress(copy.copy, &m_frame);
    if (!loaded.drawing) {
        m_host.transcript().block(loaded.error + "\n");
        QMessageBox::warning(&m_frame, tr("Cannot Open Drawing"), QString::fromStdString(loaded.error));
        return false;
    }
    m_host.replaceDrawing(std::move(loaded.drawing), copy.drawing.toStdString());
    drawingReplaced(copy.drawing);
    // Changed until the user saves it: the drawing's file does not hold it yet.
    m_savedRevision = std::numeric_limits<std::uint64_t>::max();
    m_autosave->adopt(copy);
    showTitle();
    return true;
}

void WorkbenchWindow::drawingReplaced(const QString& path)
{
    m_autosave->forget();
    m_drawing = &m_host.drawing();
    m_path = path;
    m_savedRevision = wb::db::impl(m_host.drawing()).revision();
    m_selection.dropWindow();
    refresh();
    // A drawing whose content is all in layouts or blocks would open on a blank view.
    if (const auto note = editor::emptyModelSpaceNote(wb::db::impl(m_host.drawing())))
        m_host.transcript().block(*note + "\n");
}

bool WorkbenchWindow::save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

bool WorkbenchWindow::saveAs()
{
    QString path = QFileDialog::getSaveFileName(&m_frame, tr("Save Drawing As"), m_path,
                                                tr("DXF drawings (%1)").arg(DXF_FILTER));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dxf");
    if (!saveTo(path))
        return false;
    m_path = path;
    m_recent->add(path);
    showTitle();
    return true;
}

bool WorkbenchWindow::saveTo(const QString& path)
{
    if (const auto refused = editor::saveDrawing(m_host.drawing(), path.toStdString())) {
        m_host.transcript().block(*refused + "\n");
        QMessageBox::warning(&m_frame, tr("Cannot Save Drawing"), QString::fromStdString(*refused));
        return false;
    }
    m_savedRevision = wb::db::impl(m_host.drawing()).revision();
    m_autosave->forget();
    showTitle();
    return true;
}

bool WorkbenchWindow::mayDiscardChanges()
{
    if (wb::db::impl(m_host.drawing()).revision() == m_savedRevision)
        return true;
    const auto answer = QMessageBox::question(
        &m_frame, tr("Unsaved Changes"), tr("The drawing has changed. Save the changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void WorkbenchWindow::showTitle()
{
    const QString name = m_path.isEmpty() ? tr("New drawing") : QFileInfo(m_path).fileName();
    m_frame.setWindowTitle(QStringLiteral("%1[*] — Zendry").arg(name));
    // Set again, the flag would send the title to the X server once more at every key typed.
    const bool modified = wb::db::impl(m_host.drawing()).revision() != m_savedRevision;
    if (m_frame.isWindowModified() != modified)
        m_frame.setWindowModified(modified);
}

void WorkbenchWindow::showAbout()
{
    QMessageBox::about(&m_frame, tr("About Zendry"),
                       tr("<p><b>Zendry</b> workbench</p><p>A drawing host for the Zendry text editor: open a DXF "
                          "drawing, type <b>CZD</b> or right-click a text to edit it.</p>"));
}

void WorkbenchWindow::takeBackFocus()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // A dialog that closed leaves the window without the focus where no window manager gives it
    // back; the window's keys would be lost until the next click.
    if (!m_frame.isActiveWindow())
        m_frame.activateWindow();
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &m_frame)
        m_commandLine->focusInput();
}

void WorkbenchWindow::noteTextInHand(const std::vector<AcDbObjectId>& changed)
{
    if (m_input.waiting() && m_input.waiting()->topLevel)
        return;
    for (auto id = changed.rbegin(); id != changed.rend(); ++id) {
        const Scene::Item* item = m_scene.find(*id);
        if (item && item->live && !item->graphics.texts.empty()) {
            m_textInHand = *id;
            break;
        }
    }
    if (m_textInHand.isValid())
        QTimer::singleShot(0, this, [this] { followTextInHand(); });
}

QRect WorkbenchWindow::panelCover() const
{
    const QWidget* panel = QApplication::activeModalWidget();
    if (!panel || panel == &m_frame || !panel->isVisible())
        return {};
    return QRect(m_view->mapFromGlobal(panel->frameGeometry().topLeft()), panel->frameGeometry().size());
}

void WorkbenchWindow::followTextInHand()
{
    AcDbObjectId id = m_textInHand;
    if (!id.isValid() && m_host.pickFirst().entities().size() == 1)
        id = m_host.pickFirst().entities()[0];
    const Scene::Item* item = m_scene.find(id);
    if (!item || !item->live || item->graphics.texts.empty() || !item->graphics.box)
        return;
    const std::optional<editor::Vec2> centre =
        centreShowing(m_view->screenMapping(), m_view->rect(), panelCover(), *item->graphics.box);
    if (!centre)
        return;
    m_host.view().show({*centre, m_view->viewHeight()});
    showEditorView();
}

bool WorkbenchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == &m_frame && isWindowKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QWidget*>(watched);
        if (dialog && dialog->isWindow() && dialog != &m_frame && dialog->parentWidget() &&
            dialog->parentWidget()->window() == &m_frame)
            QTimer::singleShot(0, this, [this] { followTextInHand(); });
        return false;
    }
    if (watched == &m_frame && event->type() == QEvent::Close) {
        if (!mayDiscardChanges()) {
            event->ignore();
            return true;
        }
        saveWindowState(m_frame, *m_settings);
        m_input.end();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace wb::gui
