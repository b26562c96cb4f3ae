// The Russian translation is built into the library and chosen by locale; a language without a
// translation keeps the English of the code. The host's prompts and messages are translated line
// by line with their values; command names, keywords and answers stay as typed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "tests/workbench/editor/editor_fixture.h"
#include "workbench/editor/BuiltinCommands.h"
#include "workbench/gui/HelpPage.h"
#include "workbench/gui/HostTexts.h"
#include "workbench/gui/LayersDock.h"
#include "workbench/gui/PropertiesDock.h"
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

// Each built-in command played through its prompts, its keywords and its refusals: on a Russian
// locale no line of what the command line shows stays English (but for the typed names and
// answers, which the translation carries over).
class CommandLinesInRussian : public EditorFixture {
protected:
    void SetUp() override { ASSERT_TRUE(wb::gui::installTranslations(QLocale(QLocale::Russian, QLocale::Russia))); }
    void TearDown() override { wb::gui::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(CommandLinesInRussian, EveryPromptAndMessageOfTheBuiltInCommands)
{
    const struct {
        const char* command;
        std::deque<std::string> answers;
    } sessions[] = {
        {"LINE", {"0,0", "10,0", "U", "U", "10,10", "20,0", "30,10", "C"}},
        {"CIRCLE", {"10,10", "5"}},
        {"CIRCLE", {"10,10", "D", "-1", "x", "4"}},
        {"CIRCLE", {"2P", "0,0", "0,0", "2P", "0,0", "10,0"}},
        {"CIRCLE", {"3P", "0,0", "1,0", "2,0", "3P", "0,0", "10,0", "5,5"}},
        {"ARC", {"0,0", "5,5", "10,10", "0,0", "5,5", "10,0"}},
        {"ARC", {"C", "0,0", "0,0", "5,0", "0,5"}},
        {"ARC", {"0,0", "C", "5,0", "0,5"}},
        {"POINT", {"1,1"}},
        {"RECTANG", {"W", "-1", "0.5", "0,0", "0,5", "D", "20", "10", "30,30"}},
        {"MOVE", {"L", "", "0,0", "5,5"}},
        {"COPY", {"L", "", "0,0", "5,5", "U", "6,6", ""}},
        {"COPY", {"L", "", "D", "1,1"}},
        {"ROTATE", {"L", "", "0,0", "C", "x", "45"}},
        {"SCALE", {"L", "", "0,0", "C", "x", "0", "2"}},
        {"MIRROR", {"L", "", "0,0", "0,0", "0,0", "0,10", "x", "Y"}},
        {"ERASE", {"L", "L", "Q", "0,0", "100,100", ""}},
        {"TEXT", {"S", "NOSUCH", "S", "", "0,0", "x", "3", "", "Abc"}},
        {"STYLE", {"", "nosuchfont.shx", "0", "1"}},
        {"LAYER", {"M", "A", "C", "x", "2", "", "LT", "NOSUCH", "", "", "F", "A", "ON", "A", "OFF", "B", "LO", "A", "U",
                   "A", "T", "A", "N", "B,C", "S", "NOSUCH", "S", "0", "F", "0", "X", ""}},
        {"PLINE", {"0,0", "W", "-1", "1", "2", "H", "0.5", "", "10,0", "L", "5", "A", "A", "0", "90", "10,10", "D", "0,1",
                   "0,20", "S", "5,25", "0,30", "CE", "R", "L", "U", "C"}},
        {"CHPROP", {"L", "", "X", "C", "x", "2", "LA", "NOSUCH", "0", "LT", "NOSUCH", "Continuous", "LW", "x", "0.25", ""}},
        {"MATCHPROP", {"L", "L", ""}},
        {"EXPLODE", {"L", ""}},
        {"OSNAP", {"XYZ", "END,MID"}},
        {"OSNAP", {"NONE"}},
        {"LINE", {"end", "500,500", "x", "0,0", "1,1", ""}},
        {"UCS", {"X", "O", "0,0"}},
        {"ZOOM", {"X", "C", "0,0", "-1", "10"}},
        {"ZOOM", {"P", "W", "0,0", "10,10"}},
        {"TEXTSIZE", {"x", "0", "2"}},
        {"ORTHOMODE", {"1"}},
        {"POINT", {"end", "500,500", "mid", "int", "", "1,1"}},
        {"GRIP_STRETCH", {}},
        {"NOSUCHVAR", {}},
        {"ARXLOAD", {"no-such-module.arx"}},
        {"ARXUNLOAD", {"no-such-module.arx"}},
        {"REGEN", {}},
        {"U", {}},
        {"REDO", {}},
        {"REDO", {}},
    };
    for (const auto& s : sessions) {
        transcript = std::string("Command: ") + s.command;
        type(s.command, s.answers);
        for (const QString& line : QString::fromStdString(transcript).split('\n')) {
            if (!line.trimmed().isEmpty()) {
                EXPECT_NE(wb::gui::HostTexts::translate(line).toStdString(), line.toStdString()) << s.command;
            }
        }
    }
}

// Every built-in command, a new one too, answered with the same few points, a number and Enter:
// whatever it asks or says on the way is translated.
TEST_F(CommandLinesInRussian, EveryBuiltInCommandAnsweredAlike)
{
    addLine(modelSpace(), {0, 0, 0}, {10, 10, 0});
    std::vector<std::string> names;
    for (const wb::editor::BuiltinCommand& command : host.builtins().all())
        names.push_back(command.name);
    for (const std::string& name : names) {
        if (name == "ARXLOAD" || name == "ARXUNLOAD")
            continue;  // played above with a module that is not there
        transcript = "Command: " + name;
        type(name, {"5,5", "", "0,0", "10,10", "2", "20,20", "", "<esc>"});
        for (const QString& line : QString::fromStdString(transcript).split('\n')) {
            if (!line.trimmed().isEmpty()) {
                EXPECT_NE(wb::gui::HostTexts::translate(line).toStdString(), line.toStdString()) << name;
            }
        }
    }
}

// The layers and properties docks and the status bar's toggles, whose words came after the first
// translation.
TEST_F(CommandLinesInRussian, TheDocksAndTheStatusBarToggles)
{
    using wb::gui::LayersDock;
    LayersDock dock(host, [](const std::string&) {});
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Слои"));
    auto* table = dock.findChild<QTableWidget*>(QStringLiteral("layersTable"));
    ASSERT_NE(table, nullptr);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(table->horizontalHeaderItem(LayersDock::Frozen)->toolTip(),
              QStringLiteral("Заморожен: объекты слоя не рисуются и не выбираются"));
    EXPECT_EQ(headers.join(' '), QStringLiteral("Тек. Имя Вкл Замор. Блок. Цвет Тип линий"));
    EXPECT_EQ(dock.findChild<QPushButton*>(QStringLiteral("newLayerButton"))->text(), QStringLiteral("Новый слой"));
    EXPECT_EQ(wb::gui::PropertiesDock(host, [](const std::string&) {}).windowTitle(), QStringLiteral("Свойства"));
    wb::gui::StatusBar bar;
    EXPECT_EQ(bar.findChild<QWidget*>(QStringLiteral("lineweightToggle"))->property("text").toString(), QStringLiteral("ВЕС"));
}

}  // namespace
