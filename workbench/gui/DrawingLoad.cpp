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

constexpr int SHOW_AFTER_MS = 300;
constexpr qint64 SHOW_AT_ONCE_BYTES = 4 * 1024 * 1024;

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
    // A large file shows its progress at once; a small one only when its read takes long, so
    // that opening it does not flash a dialog.
    if (QFileInfo(path).size() >= SHOW_AT_ONCE_BYTES) {
        progress.show();
    } else {
        progress.reset();
        QTimer::singleShot(SHOW_AFTER_MS, &progress, [&progress, &worker] {
            if (!worker->isFinished())
                progress.show();
        });
    }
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
