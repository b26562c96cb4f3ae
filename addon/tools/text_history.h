#pragma once
// The undo and redo history of the panel's text line: every recorded state of the whole text,
// oldest first, and a cursor counted back from the newest one. The history only decides; the
// panel writes the text into its line (without running its change handling), sets the two
// toolbar buttons and applies the text to the object in hand as a step tells it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TextHistory {
 public:
  // What one undo or redo asks of the panel.
  struct Step {
    std::optional<std::string> text;    // the whole text the line is to show, if it changes
    std::optional<bool> undoEnabled;    // the new state of the undo button, if it changes
    std::optional<bool> redoEnabled;    // the new state of the redo button, if it changes
    bool apply = true;                  // whether the panel then applies its state to the object
  };

  // Appends the text, also when it equals the newest snapshot; the cursor keeps its distance from
  // the newest snapshot, so a change after some undo steps leaves the later snapshots reachable.
  void Record(std::string text);

  // A new entry or another object begins.
  void Clear();

  // Past the oldest snapshot the line falls back to `originalText`, the text the object had when
  // the panel took it up.
  Step Undo(const std::string& originalText);
  Step Redo();

  std::size_t SnapshotCount() const { return m_snapshots.size(); }
  int StepsBack() const { return m_stepsBack; }

 private:
  const std::string& Snapshot(long long fromOldest) const;

  std::vector<std::string> m_snapshots;
  int m_stepsBack = 0;  // 0 shows the newest snapshot; -1 after a redo at the newest
};
