// Spelling in the panel: marks under unknown words and words of the other layout as they are
// typed, the suggestions above the line's menu, Pause/Break, the personal word list across a
// restart, the automatic fix, and what the panel says without dictionaries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "dialog/spelling_dictionaries.h"
#include "dialog/text_line.h"
#include "dialog/text_line_spelling.h"
#include "panel_test.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

// Both settings written under this key, FixLayoutOnSpace and Languages, are set while no panel is
// open. By then the fixture has pointed the registry at a file in its own folder.
constexpr const char* SPELLING = "HKEY_CURRENT_USER\\SOFTWARE\\Zendry\\Spelling";
// Colour names as Marks() writes them. The expected values spell them out as literals, such as
// "Helo:red", so a new name here has to be changed there too.
const char* const RED = "red";
const char* const BLUE = "blue";

// Both languages must be present, since the tests mix Russian and English words in one line. With
// either file absent every test of the fixture is skipped.
bool HasSystemDictionaries() {
  return std::filesystem::exists("/usr/share/hunspell/ru_RU.dic") && std::filesystem::exists("/usr/share/hunspell/en_US.dic");
}

// Gives each test its own registry file and configuration folder, so settings and the personal
// word list start out empty. The folder name carries the process id, which keeps test processes
// running side by side apart; tests within one process reuse the name, so the constructor clears
// it first.
class PanelSpelling : public PanelTest {
 protected:
  // The order matters: the folder must exist before the registry file is placed in it, and both
  // the registry and XDG_CONFIG_HOME must point there before the dictionaries are released. The
  // "config" subfolder is only named here, not created, which lets a test put a plain file in its
  // place.
  PanelSpelling() : m_folder(std::filesystem::path(testing::TempDir()) / ("zendry-spelling-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    wb::platform::useRegistryFile(m_folder / "registry.txt");
    setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    SpellingDictionaries::Release();  // the settings of this test are read again
  }
  // The panel belongs to the base fixture, whose destructor runs after this one. Without the reset
  // it would outlive the released dictionaries and the removed folder.
  ~PanelSpelling() override {
    m_panel.reset();
    SpellingDictionaries::Release();
    std::filesystem::remove_all(m_folder);
  }

  // A skip in SetUp keeps the test body from running at all, so no test needs a check of its own.
  void SetUp() override {
    if (!HasSystemDictionaries()) GTEST_SKIP() << "hunspell-ru and hunspell-en-us are not installed";
  }

  // Opens the panel and runs the event loop until checking has begun, for at most two minutes;
  // marks looked for earlier could be missing merely because the dictionaries were not ready.
  // EXPECT is used because ASSERT would need a function returning void.
  CZendryDlg& OpenChecking() {
    CZendryDlg& panel = Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.m_pSpelling->IsChecking(); }, 120000));
    return panel;
  }

  // Types UTF-8 text key by key, as a keyboard of the right layout would.
  void Type(const char* utf8) {
    // One press and one release go out per UTF-16 unit. sendEvent delivers directly, so the line
    // has handled each key before the next one is made.
    for (const QChar c : QString::fromUtf8(utf8)) {
      // Space gets its real key code; the other characters travel only in the text of the event,
      // under Key_unknown.
      QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(m_panel->m_editText, &press);
      QKeyEvent release(QEvent::KeyRelease, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(m_panel->m_editText, &release);
    }
  }

  std::string LineText() const { return m_panel->m_editText->toPlainText().toStdString(); }

  // Each mark as "word:colour".
  std::vector<std::string> Marks() const {
    std::vector<std::string> out;
    const QString text = m_panel->m_editText->toPlainText();
    for (const TextLineMark& mark : m_panel->m_editText->Marks()) {
      // Only the stronger of the two components counts, so the shade of a mark can change without
      // breaking the tests as long as red stays mostly red and blue mostly blue.
      const bool blue = mark.colour.blue() > mark.colour.red();
      out.push_back(text.mid(mark.start, mark.length).toStdString() + ":" + (blue ? BLUE : RED));
    }
    return out;
  }

  // Opens the line's context menu on the first character of `word`, hands the menu to `act`,
  // which picks an item or closes it.
  void ContextMenuOn(const char* word, const std::function<void(QMenu&)>& act) {
    CTextLineEdit& line = *m_panel->m_editText;
    // The first occurrence is taken, so a word to be clicked should not appear earlier in the
    // line, not even inside another word.
    const int at = line.toPlainText().indexOf(QString::fromUtf8(word));
    // ASSERT leaves only this helper: for a word not found, `act` is never run and the calling
    // test goes on.
    ASSERT_GE(at, 0);
    // The x of that character: a click there puts the caret before it.
    int x = 1;
    // Clicks pixel by pixel until the caret lands beyond the start of the word. For a word at
    // index 6 it stops at the first x that gives position 7 or more, which lies over the first
    // character and not over the space before it. The clicks move the caret, so tests press End
    // before typing on.
    for (; x < line.viewport()->width(); ++x) {
      QTest::mouseClick(line.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, line.viewport()->height() / 2));
      if (line.textCursor().position() > at) break;
    }
    bool shown = false;
    // The timer is set before the event is sent because it has to fire while that event is being
    // handled, with the menu open. `shown` is read straight after sendEvent, so a callback that
    // came later would count as no menu.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      shown = menu != nullptr;
      if (menu != nullptr) act(*menu);
      // `act` may only read the items and leave the menu open; after Choose it is already closed.
      if (menu != nullptr && menu->isVisible()) menu->close();
    });
    const QPoint point(x, line.viewport()->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, line.viewport()->mapToGlobal(point));
    QApplication::sendEvent(line.viewport(), &event);
    EXPECT_TRUE(shown);
  }

  // Separators are kept as "-", so an index into the result is the position in the menu.
  static std::vector<std::string> Items(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* action : menu.actions()) out.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return out;
  }

  // The item text must match exactly. The menu is closed before the action is triggered, so the
  // action runs with no popup in the way. A missing item fails the test without stopping it.
  static void Choose(QMenu& menu, const char* item) {
    for (QAction* action : menu.actions()) {
      if (action->text() == QString::fromUtf8(item)) {
        menu.close();
        action->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no item " << item;
  }

  std::filesystem::path m_folder;
};

TEST_F(PanelSpelling, MarksWordsAsTheyAreTyped) {
  NewLine();
  OpenChecking();
  struct Case {
    const char* typed;
    std::vector<std::string> marks;
  };
  for (const Case& c : {
           // Red is an unknown word; blue is a known word typed in the other layout: the keys of
           // "ckjdj" give "слово" and those of "Руддщ" give "Hello". The last two cases hold only
           // known words among drawing codes, so %%c, %%d, \U+2205 and \H2.5x; must not be taken
           // for words, nor may "угол" be joined to the code before it.
           Case{"Првиет дом ", {"Првиет:red"}},
           Case{"Helo world ", {"Helo:red"}},
           Case{"Ghbdtn мир ", {"Ghbdtn:blue"}},
           Case{"ckjdj ", {"ckjdj:blue"}},
           Case{"Руддщ ", {"Руддщ:blue"}},
           Case{"%%c100 %%dугол M16 2x3 10,5 \\U+2205 ", {}},
           Case{"{\\H2.5x;План} этажа ", {}},
       }) {
    ShowTextLineText(*m_panel->m_editText, "");
    Type(c.typed);
    EXPECT_EQ(Marks(), c.marks) << c.typed;
  }
}

// With no space typed the caret still touches the word, so it stays unmarked. Home changes no
// text: the caret's move alone has to bring the mark.
TEST_F(PanelSpelling, TheWordBeingTypedIsMarkedOnceTheCaretLeavesIt) {
  NewLine();
  OpenChecking();
  Type("Првиет");
  EXPECT_TRUE(Marks().empty());
  QTest::keyClick(m_panel->m_editText, Qt::Key_Home);
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Првиет:red"}));
}

// On the keys "vbh" is "мир" and "ghbdtn" is "привет". The first Pause takes the word nearest the
// caret; as "мир" is then no longer blue, the second reaches back to "ghbdtn".
TEST_F(PanelSpelling, PauseConvertsTheLastBlueWordBeforeTheCaretAsOneHistoryStep) {
  const AcDbObjectId id = NewLine();
  CZendryDlg& panel = OpenChecking();
  Type("ghbdtn vbh");
  // Counted after the typing, so the difference below is the conversion alone.
  const std::size_t steps = panel.m_pHistory->SnapshotCount();
  QTest::keyClick(panel.m_editText, Qt::Key_Pause);
  EXPECT_EQ(LineText(), "ghbdtn мир");
  EXPECT_EQ(TextOf(id), Cp1251FromQString(QString::fromUtf8("ghbdtn мир")));
  EXPECT_EQ(panel.m_pHistory->SnapshotCount(), steps + 1);
  // 6 letters, a space and 3 letters make 10: the caret is still at the end of the line after the
  // replacement.
  EXPECT_EQ(panel.m_editText->textCursor().position(), 10);
  QTest::keyClick(panel.m_editText, Qt::Key_Pause);
  EXPECT_EQ(LineText(), "привет мир");
  // Undo takes back the second conversion only, in the line and in the drawing alike.
  panel.Route(Notify::Command, ID_UNDO);
  EXPECT_EQ(LineText(), "ghbdtn мир");
  EXPECT_EQ(TextOf(id), Cp1251FromQString(QString::fromUtf8("ghbdtn мир")));
}

TEST_F(PanelSpelling, ASuggestionChosenFromTheMenuReplacesTheWordInTheDrawing) {
  const AcDbObjectId id = NewLine();
  OpenChecking();
  Type("Новый Првиет ");
  std::vector<std::string> items;
  // The items are copied before Choose closes the menu, so the checks below can look at them
  // afterwards.
  ContextMenuOn("Првиет", [&](QMenu& menu) {
    items = Items(menu);
    Choose(menu, "Привет");
  });
  ASSERT_GE(items.size(), 5u);
  EXPECT_EQ(items[0], "Привет");
  const auto skip = std::find(items.begin(), items.end(), "Пропустить");
  ASSERT_NE(skip, items.end());
  // The index of the skip item equals the number of entries above it, which are the suggestions.
  EXPECT_LE(skip - items.begin(), 5) << "at most five suggestions";
  EXPECT_EQ(*(skip + 1), "Добавить в словарь");
  EXPECT_EQ(*(skip + 2), "-");
  // Skip, add and the separator take three places, so more than four means at least two items of
  // the line's own.
  EXPECT_GT(items.end() - skip, 4) << "the line's own items follow";
  EXPECT_EQ(LineText(), "Новый Привет ");
  EXPECT_EQ(TextOf(id), Cp1251FromQString(QString::fromUtf8("Новый Привет ")));
  EXPECT_TRUE(Marks().empty());

  // A word of the other layout offers its conversion first; a word nobody marked, nothing.
  QTest::keyClick(m_panel->m_editText, Qt::Key_End);
  // The converted word keeps its capital: "Ghbdtn" is offered as "Привет".
  Type("Ghbdtn ");
  ContextMenuOn("Ghbdtn", [&](QMenu& menu) { items = Items(menu); });
  EXPECT_EQ(items.front(), "Привет");
  ContextMenuOn("Новый", [&](QMenu& menu) { items = Items(menu); });
  EXPECT_EQ(std::find(items.begin(), items.end(), "Пропустить"), items.end());
}

TEST_F(PanelSpelling, SkippedWordsLastTheSessionAddedWordsSurviveARestart) {
  NewLine();
  OpenChecking();
  // Two invented words, both marked at first: one will be added to the list, the other only
  // skipped.
  Type("Зендри Кюрай ");
  ASSERT_EQ(Marks().size(), 2u);
  ContextMenuOn("Зендри", [&](QMenu& menu) { Choose(menu, "Добавить в словарь"); });
  ContextMenuOn("Кюрай", [&](QMenu& menu) { Choose(menu, "Пропустить"); });
  EXPECT_TRUE(Marks().empty()) << testing::PrintToString(Marks());
  QTest::keyClick(m_panel->m_editText, Qt::Key_End);
  // Typed a second time, the word stays unmarked: skipping holds for the word and not for the one
  // place where it was clicked.
  Type("Кюрай ");
  EXPECT_TRUE(Marks().empty());

  // Destroying the panel and releasing the dictionaries stands for a restart; the configuration
  // folder stays, so only what was written there can come back.
  m_panel.reset();
  SpellingDictionaries::Release();
  NewLine();
  OpenChecking();
  Type("Зендри Кюрай ");
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Кюрай:red"}));
  std::ifstream words(m_folder / "config" / "zendry" / "words.txt");
  std::string first;
  // The file holds the word as UTF-8, the same bytes as the literal below.
  std::getline(words, first);
  EXPECT_EQ(first, "Зендри");
}

TEST_F(PanelSpelling, AWordListThatCannotBeWrittenIsSaidAndTheWordKnownForTheSession) {
  // The configuration folder is a file: no list can be written under it.
  std::ofstream(m_folder / "config") << "not a folder";
  NewLine();
  OpenChecking();
  Type("Зендри ");
  // Adding fails on disk but still takes effect in memory, so the mark goes while the command line
  // names the file.
  ContextMenuOn("Зендри", [&](QMenu& menu) { Choose(menu, "Добавить в словарь"); });
  EXPECT_TRUE(Marks().empty());
  EXPECT_NE(Transcript().find("Не удалось дополнить словарь"), std::string::npos)
      << Transcript();
  EXPECT_NE(Transcript().find("words.txt"), std::string::npos) << Transcript();
}

TEST_F(PanelSpelling, SpaceAndEnterFixTheWordOfTheOtherLayoutWhenTheSettingSaysSo) {
  {
    NewLine();
    OpenChecking();
    Type("ghbdtn ");
    EXPECT_EQ(LineText(), "ghbdtn ") << "off by default";
    m_panel.reset();
  }
  // Written between two panels, with no release of the dictionaries: the next panel opened must
  // pick the setting up by itself.
  wb::platform::processRegistry().setDword(SPELLING, "FixLayoutOnSpace", 1);
  const AcDbObjectId id = NewLine();
  OpenChecking();
  Type("ghbdtn vbh ");
  EXPECT_EQ(LineText(), "привет мир ");
  EXPECT_EQ(TextOf(id), Cp1251FromQString(QString::fromUtf8("привет мир ")));
  // No space follows "ckjdj", so it is Enter that has to convert it, while "Helo", already passed
  // by a space, is left alone.
  Type("Helo ckjdj");
  QTest::keyPress(m_panel->m_editText, Qt::Key_Return);
  EXPECT_EQ(LineText(), "привет мир Helo слово") << "a misspelt word stays as typed";
  EXPECT_EQ(TextOf(id), Cp1251FromQString(QString::fromUtf8("привет мир Helo слово")));
}

TEST_F(PanelSpelling, WithoutDictionariesNothingIsMarkedAndTheCommandLineSaysSoOnce) {
  wb::platform::processRegistry().setString(SPELLING, "Languages", "xx_XX;yy_YY");
  NewLine();
  CZendryDlg& panel = Open();
  // Waits for the message and not for IsChecking(), which stays false here. The list set with a
  // semicolon is shown with a comma.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Transcript().find("xx_XX, yy_YY") != std::string::npos; }, 20000));
  Type("Првиет Ghbdtn ");
  EXPECT_FALSE(panel.m_pSpelling->IsChecking());
  EXPECT_TRUE(Marks().empty());
  m_panel.reset();
  NewLine();
  Open();
  // Gives the second panel the chance to repeat the message before it is counted. The dictionaries
  // are not released in between, so "once" spans both panels.
  QApplication::processEvents();
  const std::string& said = Transcript();
  // First and last occurrence at the same place means exactly one; the wait above has shown that
  // there is one.
  EXPECT_EQ(said.find("xx_XX, yy_YY"), said.rfind("xx_XX, yy_YY")) << said;
  EXPECT_NE(said.find("Нет словарей"), std::string::npos) << said;
}

TEST_F(PanelSpelling, AnEmptyListOfLanguagesTurnsTheMarksOffWithoutAWord) {
  wb::platform::processRegistry().setString(SPELLING, "Languages", "");
  NewLine();
  CZendryDlg& panel = Open();
  Type("Првиет Ghbdtn ");
  QApplication::processEvents();
  EXPECT_FALSE(panel.m_pSpelling->IsChecking());
  EXPECT_TRUE(Marks().empty());
  // The word is cut before its ending, so the message would be found in other grammatical forms as
  // well.
  EXPECT_EQ(Transcript().find("Нет словар"), std::string::npos) << Transcript();
}

}  // namespace
