// The Russian translation is built into the library and chosen by locale; a language without a
// translation keeps the English of the code. The host's prompts and messages are translated line
// by line with their values; command names, keywords and answers stay as typed.
#include <gtest/gtest.h>

#include <QLocale>

#include "workbench/gui/HelpPage.h"
#include "workbench/gui/HostTexts.h"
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

TEST(Translations, HostPromptsAndMessagesKeepTheirValuesAndTheCommandNames)
{
    const struct {
        const char* english;
        const char* russian;
    } cases[] = {
        {"\nCommand: ", "\nКоманда: "},
        {"\nSpecify height <2.5000>: 3.5", "\nВысота <2.5000>: 3.5"},
        {"\nSpecify next point or [Close/Undo]: ", "\nСледующая точка или [Close/Undo]: "},
        {"Specify corner of window, enter a scale factor (nX or nXP), or\n[All/Center/Extents/Previous/Window] <real time>: E",
         "Угол рамки, масштаб (nX или nXP) или\n[All/Center/Extents/Previous/Window] <реальное время>: E"},
        {"\nUnknown command \"FOO%1\".  Press F1 for help.", "\nНеизвестная команда \"FOO%1\".  Справка: F1."},
        {"Model space is empty; layouts: *Paper_Space (2 objects).", "Пространство модели пусто; листы: *Paper_Space (2 objects)."},
        {"LINE", "LINE"},
        {"Made 2 objects.", "Made 2 objects."},
    };
    ASSERT_TRUE(wb::gui::installTranslations(QLocale(QLocale::Russian, QLocale::Russia)));
    for (const auto& c : cases)
        EXPECT_EQ(wb::gui::HostTexts::translate(QString::fromUtf8(c.english)), QString::fromUtf8(c.russian)) << c.english;
    EXPECT_TRUE(wb::gui::HelpPage::html().contains(QStringLiteral("Редактирование текста Зендри")));
    wb::gui::installTranslations(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases)
        EXPECT_EQ(wb::gui::HostTexts::translate(QString::fromUtf8(c.english)), QString::fromUtf8(c.english)) << c.english;
    EXPECT_TRUE(wb::gui::HelpPage::html().contains(QStringLiteral("Editing text with Zendry")));
}

}  // namespace
