// Reading a drawing file while the window stays responsive: the file is read on a worker thread
// (the reader touches nothing but the new database it builds) while a progress dialog shows what
// is being read (at once for a large file, after a moment for a small one) and the window goes
// on repainting.
#pragma once
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

class AcDbDatabase;
class QWidget;

namespace wb::gui {

struct LoadedDrawing {
    std::unique_ptr<AcDbDatabase> drawing;  // null when it could not be read
    std::string error;                      // then: the file and what is wrong
};

LoadedDrawing loadWithProgress(const QString& path, QWidget* parent);

}  // namespace wb::gui
