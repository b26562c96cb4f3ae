#include "scripted_input.h"

void ScriptedInput::Type(std::string utf8Line) { m_answers.push_back(wb::input::Answer::line(std::move(utf8Line))); }

void ScriptedInput::Escape() { m_answers.push_back(wb::input::Answer::cancel()); }

wb::input::Answer ScriptedInput::nextAnswer(const wb::input::Prompt& waiting) {
  m_prompts.push_back(waiting.text);
  if (m_answers.empty()) return wb::input::Answer::end();
  wb::input::Answer answer = std::move(m_answers.front());
  m_answers.pop_front();
  return answer;
}
