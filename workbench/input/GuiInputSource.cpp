/*
 * Turns what the user does in the window into prompt answers by way of one queue. The public entry
 * points append to it through give(), and nextAnswer() takes from its front, running a nested
 * event loop while it is empty. Prompts can nest, so the waiting prompts and their loops are kept
 * as two stacks that grow and shrink together.
 */
#include "workbench/input/GuiInputSource.h"

#include <QEventLoop>

#include "workbench/input/PointText.h"

namespace wb::input {

GuiInputSource::GuiInputSource(std::function<bool()> commandLineWantsToRun)
    : m_commandLineWantsToRun(std::move(commandLineWantsToRun))
{
}

editor::Answer GuiInputSource::nextAnswer(const editor::Prompt& waiting)
{
    if (m_ended)
        return editor::Answer::end();
    if (!m_answers.empty()) {
        editor::Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }
    if (waiting.topLevel && m_commandLineWantsToRun())
        return editor::Answer::yield();
    m_waiting.push_back(waiting);
    if (m_observer)
        m_observer(&m_waiting.back());
    QEventLoop loop;
    m_loops.push_back(&loop);
    // quit() only wakes the loop. A poke() that finds nothing to run must leave the prompt
    // waiting, so the conditions are tested again each time.
    while (!m_ended && m_answers.empty() && !(waiting.topLevel && m_commandLineWantsToRun()))
        loop.exec();
    m_loops.pop_back();
    m_waiting.pop_back();
    // An outer prompt that was waiting underneath becomes the current one again; with none left
    // the observer gets null.
    if (m_observer)
        m_observer(this->waiting());
    if (m_ended)
        return editor::Answer::end();
    if (m_answers.empty())
        return editor::Answer::yield();
    editor::Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void GuiInputSource::give(editor::Answer answer)
{
    m_answers.push_back(std::move(answer));
    if (!m_loops.empty())
        m_loops.back()->quit();
}

void GuiInputSource::enterLine(std::string utf8) { give(editor::Answer::line(std::move(utf8))); }

void GuiInputSource::enterPoint(const AcGePoint3d& ucs, double resolution) { give(editor::Answer::line(pointText(ucs, resolution))); }

void GuiInputSource::cancel() { give(editor::Answer::cancel()); }

void GuiInputSource::end()
{
    m_ended = true;
    // Each nested loop has to quit, not just the innermost, or an outer prompt would go on
    // waiting.
    for (QEventLoop* loop : m_loops)
        loop->quit();
}

void GuiInputSource::poke()
{
    if (!m_loops.empty())
        m_loops.back()->quit();
}

}  // namespace wb::input
