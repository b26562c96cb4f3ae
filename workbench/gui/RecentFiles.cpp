#include "workbench/gui/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace wb::gui {
namespace {

const QString KEY = QStringLiteral("recentFiles");

}  // namespace

QStringList RecentFiles::list() const
{
    QStringList existing;
    for (const QString& path : m_settings.value(KEY).toStringList())
        if (QFileInfo::exists(path))
            existing.push_back(path);
    return existing;
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = m_settings.value(KEY).toStringList();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    store(paths.mid(0, KEPT));
}

void RecentFiles::remove(const QString& path)
{
    QStringList paths = m_settings.value(KEY).toStringList();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    store(paths);
}

void RecentFiles::store(const QStringList& paths)
{
    m_settings.setValue(KEY, paths);
    m_settings.sync();
}

}  // namespace wb::gui
