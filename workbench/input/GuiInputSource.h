// The window as the source of the command line's answers. A prompt runs an event loop of its own
// until the user answers it: a line typed (empty for Enter), a point clicked in the drawing
// (handed over as the typed point it stands for), Escape, or the window closing. While it waits
// the window works as usual (pan, zoom, menus); when the window queues input for the command line
// (a menu item, a double click) the prompt lets the command line run it.
// Answers given while no prompt waits are kept for the next one, in order.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "host/gept3d.h"
#include "workbench/editor/InputSource.h"

class QEventLoop;

namespace wb::input {

class GuiInputSource : public editor::InputSource {
public:
    explicit GuiInputSource(std::function<bool()> commandLineWantsToRun);

    editor::Answer nextAnswer(const editor::Prompt& waiting) override;

    void enterLine(std::string utf8);
    // A point picked in the drawing, in the current UCS; `resolution` is the size of a pixel there,
    // so the point is written as precisely as the click was made and no more.
    void enterPoint(const AcGePoint3d& ucs, double resolution);
    void cancel();
    // The window closed: this prompt and every later one end the session.
    void end();
    // The command line has input of its own queued: let it run.
    void poke();

    // The prompt that waits now, if one does.
    const editor::Prompt* waiting() const { return m_waiting.empty() ? nullptr : &m_waiting.back(); }
    bool ended() const { return m_ended; }

    // Called as each prompt starts to wait and when it has its answer.
    void setPromptObserver(std::function<void(const editor::Prompt*)> observer) { m_observer = std::move(observer); }

private:
    void give(editor::Answer answer);

    std::function<bool()> m_commandLineWantsToRun;
    std::function<void(const editor::Prompt*)> m_observer;
    std::deque<editor::Answer> m_answers;
    std::vector<editor::Prompt> m_waiting;
    std::vector<QEventLoop*> m_loops;
    bool m_ended = false;
};

}  // namespace wb::input
