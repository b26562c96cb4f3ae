// The Russian translation is built into the library and chosen by locale; a language without a
// translation keeps the English of the code.
#include <gtest/gtest.h>

#include <QLocale>

#include "workbench/gui/StatusBar.h"
#include "workbench/gui/Translations.h"

namespace {

QString orthoText()
{
    wb::gui::StatusBar bar;
    QWidget* ortho = bar.findChild<QWidget*>(QStringLiteral("orthoToggle"));
    return ortho ? ortho->property("text").toString() : QString();
}

TEST(Translations, RussianByLocaleEnglishOtherwise)
{
    EXPECT_TRUE(wb::gui::installTranslations(QLocale(QLocale::Russian, QLocale::Russia)));
    EXPECT_EQ(orthoText(), QStringLiteral("ОРТО"));
    EXPECT_FALSE(wb::gui::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(orthoText(), QStringLiteral("ORTHO"));
}

}  // namespace
