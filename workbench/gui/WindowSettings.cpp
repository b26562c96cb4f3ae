#include "workbench/gui/WindowSettings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include "workbench/editor/DoubleClick.h"

namespace wb::gui {
namespace {

const QString GEOMETRY = QStringLiteral("window/geometry");
const QString STATE = QStringLiteral("window/state");
const QString DOUBLE_CLICK = QStringLiteral("DoubleClickActions");

}  // namespace

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zendry"),
                                       QStringLiteral("Workbench"));
}

void restoreWindowState(QMainWindow& window, QSettings& settings)
{
    if (!window.restoreGeometry(settings.value(GEOMETRY).toByteArray())) {
        // First start: most of the screen, centred.
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                              : QRect(0, 0, 1280, 800);
        const QSize size = screen.size() * 0.8;
        window.setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    window.restoreState(settings.value(STATE).toByteArray());
}

void saveWindowState(const QMainWindow& window, QSettings& settings)
{
    settings.setValue(GEOMETRY, window.saveGeometry());
    settings.setValue(STATE, window.saveState());
    settings.sync();
}

void loadDoubleClickActions(QSettings& settings, editor::DoubleClickActions& actions)
{
    settings.beginGroup(DOUBLE_CLICK);
    for (const std::string& kind : editor::DoubleClickActions::kinds()) {
        const QString key = QString::fromStdString(kind);
        if (settings.contains(key))
            actions.set(kind, settings.value(key).toString().toStdString());
        else
            settings.setValue(key, QString::fromStdString(actions.commandFor(kind)));
    }
    settings.endGroup();
}

}  // namespace wb::gui
