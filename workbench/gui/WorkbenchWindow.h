// The windowed workbench, built into the host's main window: the drawing view in the middle, the
// command line docked below, the status bar and the menus. It keeps the view in step with the
// host (graphics flushes, REGEN, the view the editor's commands set) and hands what the user does
// to the prompt that waits: clicks become points, right clicks Enter during a command, Escape
// cancels. At the "Command:" prompt clicks select, right clicks open the context menu and double
// clicks go to the editor reactors.
#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "workbench/editor/View.h"
#include "workbench/gui/Autosave.h"
#include "workbench/gui/Scene.h"
#include "workbench/gui/SceneSync.h"
#include "workbench/gui/SelectionClicks.h"

class QMainWindow;
class QSettings;

namespace wb::editor {
class Host;
struct Prompt;
}  // namespace wb::editor
namespace wb::input {
class GuiInputSource;
}

namespace wb::gui {

class CommandLineWidget;
class ContextMenuPresenter;
class DrawingView;
class LayersDock;
class LayoutTabs;
class MainMenus;
class PropertiesDock;
class RecentFiles;
class StatusBar;

class WorkbenchWindow : public QObject {
    Q_OBJECT
public:
    // A grip moved this far while held is dragged; released sooner, it waits for a click.
    static constexpr double GRIP_DRAG_PIXELS = 3.0;

    WorkbenchWindow(editor::Host& host, QMainWindow& frame, input::GuiInputSource& input);
    ~WorkbenchWindow() override;

    // Shows the window where the user left it last time.
    void show();
    // Opens a drawing file; when it cannot be read, says why (message box and command line) and
    // keeps the drawing that is open.
    bool openDrawing(const QString& path);
    // Opens an automatic save a session left as the drawing it is a copy of, changed and unsaved.
    bool openRecovered(const LeftBehindCopy& copy);
    // Brings the scene, the view and the status up to date with the host.
    void refresh();
    void showLineweights(bool shown);
    // A line typed into the command line as a menu does: a running command is cancelled first.
    void typeCommand(const std::string& line);

    DrawingView& view() { return *m_view; }
    CommandLineWidget& commandLine() { return *m_commandLine; }
    StatusBar& statusBar() { return *m_status; }
    const Scene& scene() const { return m_scene; }
    QMainWindow& frame() { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hookHost();
    void connectView();
    void promptChanged(const editor::Prompt* prompt);
    void pointClicked(editor::Vec2 world, QPointF screen);
    void leftReleased(editor::Vec2 world, QPointF screen);
    // A point clicked at a point prompt: the snap found where it was clicked, else the click
    // (ORTHO applied: `world`).
    void enterClickedPoint(editor::Vec2 world, QPointF screen);
    void showSnap(editor::Vec2 world);
    void toggleSnaps();
    void rightClicked(editor::Vec2 world, QPoint global);
    void doubleClicked(editor::Vec2 world);
    void escape();
    void viewMovedByUser();
    // A tab chosen: model space or a layout, switched by TILEMODE as typed at the command line.
    void showSpace(AcDbObjectId space);
    // A layout other than the drawing's current one is shown to look at: the editor draws and
    // picks in the current layout, so clicks in the view do nothing there.
    bool showsOtherLayout() const;
    void showEditorView();
    void showCoordinates(editor::Vec2 world);
    void toggleOrtho();
    void newDrawing();
    void openChosen();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    // False when the user keeps the drawing open to save it first.
    bool mayDiscardChanges();
    void drawingReplaced(const QString& path);
    void showTitle();
    void showAbout();
    bool atCommandPrompt() const;
    // Back at the "Command:" prompt: the window active again and the command line typed into.
    void takeBackFocus();
    // The text a command (the panel) has just changed is the one in hand; the view follows it.
    void noteTextInHand(const std::vector<AcDbObjectId>& changed);
    // Pans so that the text in hand (else the one pre-selected text) is in the view and not
    // under the panel.
    void followTextInHand();
    // Where a dialog over the window covers the view, in the view's pixels; empty when none does.
    QRect panelCover() const;

    editor::Host& m_host;
    QMainWindow& m_frame;
    input::GuiInputSource& m_input;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RecentFiles> m_recent;
    Scene m_scene;
    SceneSync m_sync;
    SelectionClicks m_selection;
    std::unique_ptr<ContextMenuPresenter> m_contextMenu;
    DrawingView* m_view;
    CommandLineWidget* m_commandLine;
    StatusBar* m_status;
    LayoutTabs* m_tabs;
    MainMenus* m_menus = nullptr;
    LayersDock* m_layers = nullptr;
    PropertiesDock* m_properties = nullptr;
    editor::ViewState m_viewShown;
    qint64 m_lastUserViewChange = -1;
    QString m_path;
    std::uint64_t m_savedRevision = 0;
    const AcDbDatabase* m_drawing = nullptr;
    AcDbObjectId m_textInHand;
    std::unique_ptr<Autosave> m_autosave;
    std::optional<QPointF> m_gripPressedAt;  // where a grip was grabbed, until the button is released
};

}  // namespace wb::gui
