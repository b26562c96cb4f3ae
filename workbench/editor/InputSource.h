// Where the command line's answers come from: the user at the window (mouse and keyboard) or a
// session script. The editor asks for the next answer whenever a prompt waits; the source may
// do other things first (a script's directives, the window's events) before it answers.
#pragma once
#include <optional>
#include <string>

#include "host/gept3d.h"

namespace wb::editor {

struct Prompt {
    std::string text;       // UTF-8, as the command line shows it
    bool topLevel = false;  // the command line's own "Command:" prompt, no command running
    std::optional<AcGePoint3d> base;  // a point prompt's base point (UCS): the window draws a rubber band
    // A point prompt's object snaps, which the window shows under the cursor: the modes typed for
    // this point, or the running ones (OSMODE, as F3 leaves it when the cursor moves).
    static constexpr int RUNNING_SNAPS = -1;
    int objectSnaps = 0;
};

struct Answer {
    enum class Kind {
        Line,    // a line entered (empty: Enter)
        Cancel,  // Escape
        End,     // no more input: the session is over
        Yield,   // nothing entered, but the command line has queued input of its own to run first
    };
    Kind kind = Kind::End;
    std::string text;  // UTF-8, for Line

    static Answer line(std::string text) { return {Kind::Line, std::move(text)}; }
    static Answer cancel() { return {Kind::Cancel, {}}; }
    static Answer end() { return {Kind::End, {}}; }
    static Answer yield() { return {Kind::Yield, {}}; }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Runs until the user answers the waiting prompt.
    virtual Answer nextAnswer(const Prompt& waiting) = 0;
};

}  // namespace wb::editor
