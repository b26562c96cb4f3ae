#include "tools/text_history.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

void TextHistory::Record(const std::string& text) {
  if (m_count > 0) {
    const std::size_t shorter = std::min(m_newest.size(), text.size());
    const std::size_t prefix =
        static_cast<std::size_t>(std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shorter), m_newest.begin()).first -
                                 text.begin());
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && text[text.size() - 1 - suffix] == m_newest[m_newest.size() - 1 - suffix]) ++suffix;
    m_changes.push_back(Change{prefix, suffix, m_newest.substr(prefix, m_newest.size() - prefix - suffix),
                               text.substr(prefix, text.size() - prefix - suffix)});
  }
  m_newest = text;
  ++m_count;
}

void TextHistory::Clear() {
  m_newest.clear();
  m_changes.clear();
  m_count = 0;
  m_worked.clear();
  m_workedAt = 0;
  m_stepsBack = 0;
}

const std::string& TextHistory::Snapshot(long long fromOldest) {
  const auto count = static_cast<long long>(m_count);
  if (fromOldest == count) return m_newest;
  if (m_workedAt == 0 || std::llabs(m_workedAt - fromOldest) > count - fromOldest) {
    m_worked = m_newest;
    m_workedAt = count;
  }
  const auto replaceMiddle = [this](const Change& change, const std::string& by) {
    m_worked.replace(change.prefix, m_worked.size() - change.prefix - change.suffix, by);
  };
  for (; m_workedAt > fromOldest; --m_workedAt) {
    const Change& change = m_changes[static_cast<std::size_t>(m_workedAt - 2)];
    replaceMiddle(change, change.before);
  }
  for (; m_workedAt < fromOldest; ++m_workedAt) {
    const Change& change = m_changes[static_cast<std::size_t>(m_workedAt - 1)];
    replaceMiddle(change, change.after);
  }
  return m_worked;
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

  const auto count = static_cast<long long>(m_count);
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
  const auto count = static_cast<long long>(m_count);
  if (m_stepsBack < 0 || m_stepsBack >= count) {
    step.redoEnabled = false;
  } else {
    step.text = Snapshot(count - m_stepsBack);
    if (m_stepsBack == 0) step.redoEnabled = false;
  }
  step.undoEnabled = true;
  return step;
}
