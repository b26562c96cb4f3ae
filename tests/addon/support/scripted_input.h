// Answers for the host's prompts, given in advance by a test: lines as typed at the command line
// (points "x,y", an empty line for Enter) and Escape; every prompt asked is kept.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "workbench/editor/InputSource.h"

class ScriptedInput : public wb::editor::InputSource {
 public:
  void Type(std::string utf8Line);
  void Escape();

  wb::editor::Answer nextAnswer(const wb::editor::Prompt& waiting) override;

  // The prompts asked so far (UTF-8), and how many answers are still unused.
  const std::vector<std::string>& Prompts() const { return m_prompts; }
  std::size_t Unused() const { return m_answers.size(); }

 private:
  std::deque<wb::editor::Answer> m_answers;
  std::vector<std::string> m_prompts;
};
