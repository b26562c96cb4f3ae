#pragma once
// The undo and redo history of the panel's text line: every recorded state of the whole text,
// oldest first, and a cursor counted back from the newest one. The history only decides; the
// panel writes the text into its line (without running its change handling), sets the two
// toolbar buttons and applies the text to the object in hand as a step tells it. A state is kept
// as what changed from the one before it, so that a keystroke on a long line costs neither a
// copy of the line nor its length in memory; a state is worked out again when a step asks for it.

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
  void Record(const std::string& text);

  // A new entry or another object begins.
  void Clear();

  // Past the oldest snapshot the line falls back to `originalText`, the text the object had when
  // the panel took it up.
  Step Undo(const std::string& originalText);
  Step Redo();

  std::size_t SnapshotCount() const { return m_count; }
  int StepsBack() const { return m_stepsBack; }

 private:
  // How a snapshot differs from the one before it: both keep `prefix` characters at the start
  // and `suffix` at the end; between them `before` became `after`.
  struct Change {
    std::size_t prefix = 0;
    std::size_t suffix = 0;
    std::string before;
    std::string after;
  };

  // The snapshot counted from the oldest (1), worked out from the newest or from the one worked
  // out last, whichever is nearer.
  const std::string& Snapshot(long long fromOldest);

  std::string m_newest;
  std::vector<Change> m_changes;  // [i] leads from snapshot i + 1 to snapshot i + 2
  std::size_t m_count = 0;
  std::string m_worked;           // the snapshot worked out last
  long long m_workedAt = 0;       // its place counted from the oldest; 0 when none
  int m_stepsBack = 0;  // 0 shows the newest snapshot; -1 after a redo at the newest
};
