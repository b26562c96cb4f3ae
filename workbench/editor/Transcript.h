// The command-line transcript: prompts, echoed answers and messages, in UTF-8, exactly as the
// command line shows them. Messages that begin with "\n" start a new line, so the text is kept as
// written; output that is not the command line's own (a drawing dump) goes on lines of its own.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace wb::editor {

class Transcript {
public:
    using Sink = std::function<void(std::string_view)>;

    // Output goes to standard output unless a sink is set.
    void setSink(Sink sink) { m_sink = std::move(sink); }

    void write(std::string_view utf8);
    // Lines that are not the command line's (each ends with "\n"); the prompt shown before them is
    // shown again before the next answer is echoed.
    void block(std::string_view utf8Lines);
    // Ends the last line, when the session ends.
    void finish();
    // Runs `once` just before whatever the transcript is given next (or before it finishes), so
    // that what it writes comes ahead of it, on lines of its own.
    void beforeNextOutput(std::function<void()> once) { m_before = std::move(once); }

    // True once after a block interrupted the prompt line (what runs before the next output runs
    // first).
    bool takeInterrupted();

private:
    void output(std::string_view text);
    void runBefore();

    Sink m_sink;
    std::function<void()> m_before;
    bool m_atLineStart = true;
    bool m_empty = true;
    bool m_afterBlock = false;
    bool m_interrupted = false;
};

}  // namespace wb::editor
