#include "workbench/gui/DrawingLoad.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>

#include "host/dbmain.h"
#include "workbench/editor/DrawingFiles.h"

namespace wb::gui {
namespace {

class DrawingLoadTexts {
    Q_DECLARE_TR_FUNCTIONS(DrawingLoadTexts)
public:
    static QString reading(const QString& name) { return tr("Reading %1…").arg(name); }
    static QString title() { return tr("Opening drawing"); }
};

// A progress dialog shows only for loads that take longer than this.
constexpr int SHOW_AFTER_MS = 300;

}  // namespace

LoadedDrawing loadWithProgress(const QString& path, QWidget* parent)
{
    LoadedDrawing out;
    const std::string file = path.toStdString();
    std::unique_ptr<QThread> worker(QThread::create([&out, file] {
        try {
            out.drawing = editor::loadDrawing(file, out.error);
        } catch (const std::exception& e) {
            out.drawing.reset();
            out.error = file + ": " + e.what();
        }
    }));
    QProgressDialog progress(DrawingLoadTexts::reading(QFileInfo(path).fileName()), QString(), 0, 0, parent);
    progress.setWindowTitle(DrawingLoadTexts::title());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.reset();  // hidden until the read takes long enough to show it
    QTimer::singleShot(SHOW_AFTER_MS, &progress, [&progress, &worker] {
        if (!worker->isFinished())
            progress.show();
    });
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    progress.reset();
    if (!out.drawing && out.error.empty())
        out.error = file + ": the drawing could not be read";
    return out;
}

}  // namespace wb::gui
