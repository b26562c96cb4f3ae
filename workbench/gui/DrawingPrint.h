// File → Print and Export to PDF: what the view shows, drawn by the view's painter black on
// white, lineweights at their true width, fitted to the page.
#pragma once
#include <QString>

#include "workbench/gui/Graphics.h"

class QWidget;

namespace wb::gui {

class Scene;

// Asks for a printer (the system's print dialog) and prints `shown` on one page.
void printDrawing(QWidget* parent, const Scene& scene, const Box& shown);
// Asks where to write and writes `shown` as a vector PDF page (A3, turned to the drawing's
// proportions); a failure is said in a message box naming the file.
void exportPdf(QWidget* parent, const Scene& scene, const Box& shown, const QString& drawingPath);

}  // namespace wb::gui
