#include "workbench/gui/DrawingPrint.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "workbench/gui/DrawingOutput.h"

namespace wb::gui {
namespace {

constexpr double MM_PER_INCH = 25.4;
const QSizeF A3_LANDSCAPE_MM(420.0, 297.0);

}  // namespace

void printDrawing(QWidget* parent, const Scene& scene, const Box& shown)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(shown.max.x - shown.min.x >= shown.max.y - shown.min.y ? QPageLayout::Landscape
                                                                                     : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::warning(parent, QObject::tr("Print"), QObject::tr("The printer cannot be used."));
        return;
    }
    DrawingColors colors = colorsOn(Qt::white);
    colors.lineweightScale = printer.resolution() / MM_PER_INCH;
    paintSceneInto(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())), scene, shown, colors);
    painter.end();
}

void exportPdf(QWidget* parent, const Scene& scene, const Box& shown, const QString& drawingPath)
{
    const QFileInfo drawing(drawingPath);
    const QString suggested =
        drawingPath.isEmpty() ? QStringLiteral("drawing.pdf") : drawing.dir().filePath(drawing.completeBaseName() + ".pdf");
    const QString path =
        QFileDialog::getSaveFileName(parent, QObject::tr("Export to PDF"), suggested, QObject::tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const bool wide = shown.max.x - shown.min.x >= shown.max.y - shown.min.y;
    const QSizeF page = wide ? A3_LANDSCAPE_MM : A3_LANDSCAPE_MM.transposed();
    if (!writeScenePdf(scene, shown, page, path, Qt::white))
        QMessageBox::warning(parent, QObject::tr("Export to PDF"), QObject::tr("%1 cannot be written.").arg(path));
}

}  // namespace wb::gui
