// The drawings opened lately, newest first, kept in the user's settings (never in a drawing).
// Files that no longer exist are left out when the list is read.
#pragma once
#include <QStringList>

class QSettings;

namespace wb::gui {

class RecentFiles {
public:
    static constexpr int KEPT = 8;

    explicit RecentFiles(QSettings& settings) : m_settings(settings) {}

    QStringList list() const;
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);

    QSettings& m_settings;
};

}  // namespace wb::gui
