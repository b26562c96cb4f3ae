// What the window keeps in the user's settings: the recent drawings (newest first, each once, a
// few, gone files left out) and the window's geometry, read back as it was left.
#include <gtest/gtest.h>

#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "workbench/gui/RecentFiles.h"
#include "workbench/gui/WindowSettings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString touch(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
};

TEST_F(SettingsTest, RecentDrawingsNewestFirstEachOnceAndOnlyThoseThatExist)
{
    wb::gui::RecentFiles recent(settings);
    QStringList made;
    for (int i = 0; i < wb::gui::RecentFiles::KEPT + 2; ++i)
        made.push_back(touch(QStringLiteral("d%1.dxf").arg(i)));
    for (const QString& path : made)
        recent.add(path);
    recent.add(made[5]);
    QStringList list = recent.list();
    ASSERT_EQ(list.size(), wb::gui::RecentFiles::KEPT);
    EXPECT_EQ(list.front(), made[5]);
    EXPECT_EQ(list.count(made[5]), 1);
    EXPECT_EQ(list[1], made.back());
    EXPECT_FALSE(list.contains(made[0])) << "the oldest fall off";

    QFile::remove(made.back());
    list = recent.list();
    EXPECT_FALSE(list.contains(made.back())) << "a drawing that is gone is not offered";
    recent.remove(made[5]);
    EXPECT_FALSE(recent.list().contains(made[5]));
}

TEST_F(SettingsTest, TheWindowComesBackWhereItWasLeft)
{
    QMainWindow left;
    left.setGeometry(120, 80, 700, 500);
    wb::gui::saveWindowState(left, settings);
    QMainWindow back;
    wb::gui::restoreWindowState(back, settings);
    EXPECT_EQ(back.size(), QSize(700, 500));
}

}  // namespace
