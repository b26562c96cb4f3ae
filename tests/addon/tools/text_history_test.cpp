#include "tools/text_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What the panel does around the history: a change of the line is applied, enables undo and is
// recorded; an undo or redo step is written into the line, sets the buttons and is applied.
class Panel : public testing::Test {
 protected:
  void Type(const std::string& text) {
    line = text;
    ++applied;
    undoEnabled = true;
    history.Record(line);
  }
  void Follow(const TextHistory::Step& step) {
    if (step.text) line = *step.text;
    if (step.undoEnabled) undoEnabled = *step.undoEnabled;
    if (step.redoEnabled) redoEnabled = *step.redoEnabled;
    if (step.apply) ++applied;
  }
  void Undo() { Follow(history.Undo(original)); }
  void Redo() { Follow(history.Redo()); }

  TextHistory history;
  std::string original = "old";
  std::string line = original;
  bool undoEnabled = false;
  bool redoEnabled = false;
  int applied = 0;
};

TEST_F(Panel, UndoWalksBackToTheOriginalTextAndRedoForward) {
  Type("a");
  Type("ab");
  Type("abc");
  Undo();
  EXPECT_EQ(line, "ab");
  EXPECT_TRUE(redoEnabled);
  Undo();
  EXPECT_EQ(line, "a");
  EXPECT_TRUE(undoEnabled);
  Undo();
  EXPECT_EQ(line, "old");
  EXPECT_FALSE(undoEnabled);
  Redo();
  EXPECT_EQ(line, "a");
  EXPECT_TRUE(undoEnabled);
  Redo();
  EXPECT_EQ(line, "ab");
  EXPECT_TRUE(redoEnabled);
  Redo();
  EXPECT_EQ(line, "abc");
  EXPECT_FALSE(redoEnabled);
  EXPECT_EQ(applied, 3 + 6);
  EXPECT_EQ(history.SnapshotCount(), 3u);  // undo and redo record nothing
}

TEST_F(Panel, AChangeAfterUndoKeepsTheAbandonedSnapshotsReachable) {
  Type("a");
  Type("ab");
  Type("abc");
  Undo();
  Undo();
  Type("ax");
  Undo();
  EXPECT_EQ(line, "a");
  Redo();
  EXPECT_EQ(line, "ab");
  Redo();
  EXPECT_EQ(line, "abc");
  EXPECT_TRUE(redoEnabled);
  Redo();
  EXPECT_EQ(line, "ax");
  EXPECT_FALSE(redoEnabled);
}

TEST_F(Panel, UndoAfterEverythingUndoneAndOneChangeShowsTheOriginalAgain) {
  Type("a");
  Undo();
  EXPECT_EQ(line, "old");
  Type("oldx");
  Undo();
  EXPECT_EQ(line, "old");
  EXPECT_FALSE(undoEnabled);
}

TEST_F(Panel, RedoAtTheNewestStepsPastItAndTheNextUndoShowsTheSecondNewest) {
  Type("a");
  Type("ab");
  Type("abc");
  redoEnabled = true;
  Redo();
  EXPECT_EQ(line, "abc");
  EXPECT_FALSE(redoEnabled);
  EXPECT_TRUE(undoEnabled);
  EXPECT_EQ(history.StepsBack(), -1);
  Undo();
  EXPECT_EQ(line, "ab");
}

TEST_F(Panel, UndoPastTheOldestOnlyAppliesAndRedoNeedsAsManyStepsBack) {
  Type("a");
  Undo();  // the original
  const int appliedBefore = applied;
  Undo();  // nothing left: shows nothing, applies the current state again
  EXPECT_EQ(line, "old");
  EXPECT_EQ(applied, appliedBefore + 1);
  Redo();  // back at the original's place: nothing to show
  EXPECT_EQ(line, "old");
  EXPECT_FALSE(redoEnabled);
  Redo();
  EXPECT_EQ(line, "a");
}

TEST_F(Panel, RepeatedRedoAtTheNewestNeedsUndoStepsBeforeAnythingIsApplied) {
  Type("a");
  Type("ab");
  Redo();
  Redo();
  Redo();  // the cursor now stands three past the newest
  const int appliedBefore = applied;
  Undo();  // to two past: stops without applying
  EXPECT_EQ(applied, appliedBefore);
  Undo();  // to one past: applies, shows nothing
  EXPECT_EQ(line, "ab");
  EXPECT_EQ(applied, appliedBefore + 1);
  Undo();
  EXPECT_EQ(line, "a");
}

TEST_F(Panel, ClearStartsOverFromTheNewOriginalText) {
  Type("a");
  Type("ab");
  Undo();
  history.Clear();
  original = "new";
  Type("newz");
  Undo();
  EXPECT_EQ(line, "new");
  EXPECT_FALSE(undoEnabled);
  EXPECT_EQ(history.SnapshotCount(), 1u);
}

TEST_F(Panel, RecordKeepsEqualSnapshots) {
  Type("a");
  Type("a");
  Undo();
  EXPECT_EQ(line, "a");
  Undo();
  EXPECT_EQ(line, "old");
}

// Each state is kept as what changed from the one before: edits anywhere in a long line,
// equal states among them, walked back to the original and forward again, and back and forth
// after a change made some steps back, each give the line exactly as it was recorded.
TEST_F(Panel, EveryStepGivesTheLineExactlyAsItWasRecorded) {
  std::mt19937 random(7);
  const auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  std::vector<std::string> recorded;
  std::string text(300, 'x');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  const auto edit = [&] {
    switch (random() % 5) {
      case 0: text.insert(below(text.size() + 1), 1, static_cast<char>('A' + random() % 26)); break;
      case 1: if (!text.empty()) text.erase(below(text.size()), 1 + below(3)); break;
      case 2: if (!text.empty()) text.replace(below(text.size()), 2, "~~~"); break;
      case 3: text.push_back('z'); break;
      default: break;  // recorded again unchanged
    }
    Type(text);
    recorded.push_back(text);
  };
  for (int i = 0; i < 200; ++i) edit();
  for (std::size_t k = recorded.size() - 1; k-- > 0;) {
    Undo();
    ASSERT_EQ(line, recorded[k]) << "undo to " << k;
  }
  Undo();
  EXPECT_EQ(line, original);
  for (std::size_t k = 0; k < recorded.size(); ++k) {
    Redo();
    ASSERT_EQ(line, recorded[k]) << "redo to " << k;
  }
  for (int i = 0; i < 40; ++i) Undo();
  edit();  // the newest snapshot again, the cursor forty steps back from it
  for (int i = 0; i < 30; ++i) {
    Undo();
    Redo();
    Redo();
    ASSERT_EQ(line, recorded[recorded.size() - 1 - static_cast<std::size_t>(history.StepsBack())]) << "step " << i;
  }
}

}  // namespace
