#include "tools/text_history.h"

#include <climits>
#include <utility>

void TextHistory::Record(std::string text) { m_snapshots.push_back(std::move(text)); }

void TextHistory::Clear() {
  m_snapshots.clear();
  m_stepsBack = 0;
}

const std::string& TextHistory::Snapshot(long long fromOldest) const {
  return m_snapshots[static_cast<std::size_t>(fromOldest - 1)];
}

TextHistory::Step TextHistory::Undo(const std::string& originalText) {
  Step step;
  if (m_stepsBack < INT_MAX) ++m_stepsBack;
  if (m_stepsBack < -1) {
    step.apply = false;
    return step;
  }
  if (m_stepsBack == -1) return step;
  if (m_stepsBack == 0) m_stepsBack = 1;  // the cursor stood past the newest snapshot

  const auto count = static_cast<long long>(m_snapshots.size());
  if (m_stepsBack > count) return step;
  const long long k = count - m_stepsBack;
  if (k > 0) {
    step.text = Snapshot(k);
  } else {
    step.text = originalText;
    step.undoEnabled = false;
  }
  step.redoEnabled = true;
  return step;
}

TextHistory::Step TextHistory::Redo() {
  Step step;
  if (m_stepsBack > INT_MIN) --m_stepsBack;
  const auto count = static_cast<long long>(m_snapshots.size());
  if (m_stepsBack < 0 || m_stepsBack >= count) {
    step.redoEnabled = false;
  } else {
    step.text = Snapshot(count - m_stepsBack);
    if (m_stepsBack == 0) step.redoEnabled = false;
  }
  step.undoEnabled = true;
  return step;
}
