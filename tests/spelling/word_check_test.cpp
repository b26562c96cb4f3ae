#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "spelling/dictionaries.h"
#include "spelling/keyboard_layout.h"
#include "spelling/personal_words.h"
#include "spelling/text_words.h"
#include "spelling/utf.h"
#include "spelling/word_check.h"

namespace {

using spelling::Utf16FromUtf8;
using spelling::Utf8FromUtf16;

std::vector<std::string> RunsOf(const char* utf8) {
  const std::u16string text = Utf16FromUtf8(utf8);
  std::vector<std::string> out;
  for (const spelling::TextRun run : spelling::FindWordRuns(text)) {
    out.push_back(Utf8FromUtf16(std::u16string_view(text).substr(run.start, run.length)));
  }
  return out;
}

TEST(WordRuns, CodesEscapesAndNumbersAreNoWords) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  };
  for (const Case& c : {
           Case{"План этажа", {"План", "этажа"}},
           Case{"%%c100 %%dабв %%127угол %%%", {"абв", "угол"}},
           Case{"\\U+2205мм \\M+1A2B3лист", {"мм", "лист"}},
           Case{"{\\fArial|b1|i0;\\H2.5x;Текст}\\Pвторой \\S1^2;", {"Текст}", "второй"}},
           Case{"M12 2x3 10,5 Ж1 -5.5", {}},
           Case{"Ghbdtn, .kf [kt,", {"Ghbdtn,", ".kf", "[kt,"}},
           Case{"северо-запад don't", {"северо-запад", "don't"}},
       }) {
    EXPECT_EQ(RunsOf(c.text), c.runs) << c.text;
  }
}

TEST(KeyboardLayout, SwapsKeysBothWaysAndLeavesTheRest) {
  EXPECT_EQ(Utf8FromUtf16(spelling::SwitchLayout(u"Ghbdtn")), "Привет");
  EXPECT_EQ(Utf8FromUtf16(spelling::SwitchLayout(Utf16FromUtf8("Руддщ"))), "Hello");
  EXPECT_EQ(Utf8FromUtf16(spelling::SwitchLayout(u".kf ?1")), "юла ?1");
  EXPECT_EQ(Utf8FromUtf16(spelling::SwitchLayout(Utf16FromUtf8("ю."))), ".ю");  // the full stop converts as Latin
}

// The system's Russian and English dictionaries, loaded once for the tests that need them.
const spelling::Dictionaries* SystemDictionaries() {
  static const auto loaded = std::make_unique<spelling::Dictionaries::Loaded>(
      spelling::Dictionaries::Load({"ru_RU", "en_US"}, spelling::SystemDictionaryFolders()));
  return loaded->missing.empty() ? &loaded->dictionaries : nullptr;
}

class WithDictionaries : public testing::Test {
 protected:
  void SetUp() override {
    m_dictionaries = SystemDictionaries();
    if (m_dictionaries == nullptr) GTEST_SKIP() << "hunspell-ru and hunspell-en-us are not installed";
  }
  const spelling::Dictionaries* m_dictionaries = nullptr;
};

struct Expected {
  const char* text;
  const char* word;        // the finding's word, or null: nothing found
  const char* kind;        // "unknown" or "layout"
  const char* conversion;  // for "layout"
};

TEST_F(WithDictionaries, FindsMisspeltWordsAndWordsOfTheOtherLayout) {
  spelling::WordCheck check(*m_dictionaries, nullptr);
  for (const Expected& e : {
           Expected{"Привет мир", nullptr, nullptr, nullptr},
           Expected{"Hello world", nullptr, nullptr, nullptr},
           Expected{"Првиет", "Првиет", "unknown", nullptr},
           Expected{"Helo", "Helo", "unknown", nullptr},
           Expected{"Ghbdtn", "Ghbdtn", "layout", "Привет"},
           Expected{"ghbdtn,", "ghbdtn", "layout", "привет"},
           Expected{".kf", ".kf", "layout", "юла"},
           Expected{"Руддщ", "Руддщ", "layout", "Hello"},
           Expected{"ПЛАН ЭТАЖА", nullptr, nullptr, nullptr},
           // Abbreviations and foreign words whose conversion happens to be a word: misspelt, not
           // typed with the wrong layout.
           Expected{"Утв", "Утв", "unknown", nullptr},
           Expected{"КЗ", "КЗ", "unknown", nullptr},
           Expected{"NEU", "NEU", "unknown", nullptr},
           Expected{"Ifire", "Ifire", "unknown", nullptr},
           Expected{"%%c250 %%dугол 25x40 M16 \\U+2205", nullptr, nullptr, nullptr},
           Expected{"x", nullptr, nullptr, nullptr},
       }) {
    const std::vector<spelling::WordFinding> found = check.Check(Utf16FromUtf8(e.text));
    if (e.word == nullptr) {
      EXPECT_TRUE(found.empty()) << e.text << ": " << Utf8FromUtf16(found.front().word);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << e.text;
    EXPECT_EQ(Utf8FromUtf16(found[0].word), e.word);
    EXPECT_EQ(found[0].kind == spelling::WordKind::WrongLayout ? "layout" : "unknown", std::string(e.kind)) << e.text;
    if (e.conversion != nullptr) {
      EXPECT_EQ(Utf8FromUtf16(found[0].conversion), e.conversion);
    }
  }
}

TEST_F(WithDictionaries, PositionsPointAtTheWordInTheText) {
  spelling::WordCheck check(*m_dictionaries, nullptr);
  const std::u16string text = Utf16FromUtf8("Стена Ghbdtn и Првиет");
  const auto found = check.Check(text);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(text.substr(found[0].start, found[0].length), u"Ghbdtn");
  EXPECT_EQ(Utf8FromUtf16(text.substr(found[1].start, found[1].length)), "Првиет");
}

TEST_F(WithDictionaries, SuggestsTheConversionFirstThenTheDictionarysWords) {
  spelling::WordCheck check(*m_dictionaries, nullptr);
  const auto layout = check.Check(u"Ghbdtn");
  ASSERT_EQ(layout.size(), 1u);
  EXPECT_EQ(Utf8FromUtf16(check.Suggestions(layout[0], 5).front()), "Привет");
  const auto misspelt = check.Check(Utf16FromUtf8("Првиет"));
  ASSERT_EQ(misspelt.size(), 1u);
  const auto suggestions = check.Suggestions(misspelt[0], 5);
  ASSERT_FALSE(suggestions.empty());
  EXPECT_LE(suggestions.size(), 5u);
  EXPECT_EQ(Utf8FromUtf16(suggestions.front()), "Привет");
}

TEST_F(WithDictionaries, AcceptedAndPersonalWordsAreKnownAndTheListSurvivesARestart) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "zendry-words" / "words.txt";
  std::filesystem::remove_all(file.parent_path());
  {
    spelling::PersonalWords personal(file);
    spelling::WordCheck check(*m_dictionaries, &personal);
    EXPECT_EQ(check.Check(Utf16FromUtf8("Зендри Qpx")).size(), 2u);
    std::string error;
    EXPECT_TRUE(personal.Add(Utf16FromUtf8("Зендри"), error)) << error;
    check.Accept(u"Qpx");
    EXPECT_TRUE(check.Check(Utf16FromUtf8("Зендри Qpx")).empty());
  }
  spelling::PersonalWords again(file);
  spelling::WordCheck check(*m_dictionaries, &again);
  const auto found = check.Check(Utf16FromUtf8("Зендри Qpx"));
  ASSERT_EQ(found.size(), 1u) << "the accepted word was for that check only";
  EXPECT_EQ(found[0].word, u"Qpx");
}

TEST(Dictionaries, ALanguageWithoutADictionaryIsListedAndKnowsNothing) {
  const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "zendry-no-dictionaries";
  std::filesystem::create_directories(empty);
  auto loaded = spelling::Dictionaries::Load({"ru_RU", "xx_XX"}, {empty});
  EXPECT_EQ(loaded.missing, (std::vector<std::string>{"ru_RU", "xx_XX"}));
  EXPECT_TRUE(loaded.dictionaries.Empty());
  EXPECT_FALSE(loaded.dictionaries.Knows(u"word"));
  EXPECT_EQ(spelling::LanguageList("ru_RU; en_US,,de_DE"), (std::vector<std::string>{"ru_RU", "en_US", "de_DE"}));
}

}  // namespace
