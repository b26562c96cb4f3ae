// The host's main window and its drawing view, as dialog parents (adsw_acadMainWnd,
// acedGetAcadDwgView). Headless sessions never show them; the windowed workbench builds on them.
#pragma once

class QWidget;

namespace wb::editor {

// Made on first use; a QApplication must exist by then.
QWidget* mainWindow();
QWidget* drawingView();
// Destroys them, before the QApplication goes.
void closeMainWindow();

}  // namespace wb::editor
