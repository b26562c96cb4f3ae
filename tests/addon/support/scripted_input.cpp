/*
 * Queues a test's answers and hands them out first in, first out, recording every prompt's text;
 * an empty queue answers with end().
 */
#include "scripted_input.h"

void ScriptedInput::Type(std::string utf8Line) { m_answers.push_back(wb::editor::Answer::line(std::move(utf8Line))); }

void ScriptedInput::Escape() { m_answers.push_back(wb::editor::Answer::cancel()); }

wb::editor::Answer ScriptedInput::nextAnswer(const wb::editor::Prompt& waiting) {
  m_prompts.push_back(waiting.text);
  if (m_answers.empty()) return wb::editor::Answer::end();
  wb::editor::Answer answer = std::move(m_answers.front());
  m_answers.pop_front();
  return answer;
}
