// The command line: the "Command:" prompt, commands and system variables typed there, and every
// prompt's answer. Answers come first from the arguments of a running acedCommand, then from what
// was typed ahead (the rest of a typed line, strings the document manager queued), then from the
// input source. Space or Enter ends an answer, as on the host's command line; whole-line prompts
// take spaces. Every command runs in its own undo group, and with the pick-first set the way the
// host family hands it over.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "workbench/editor/CurrentModule.h"
#include "workbench/editor/InputSource.h"

namespace wb::editor {

class Host;

enum class Terminator { SpaceOrEnter, EnterOnly };

struct Reply {
    enum class Kind { Text, Cancel, End };
    Kind kind = Kind::End;
    std::string text;  // UTF-8

    bool isText() const { return kind == Kind::Text; }
};

class CommandLine {
public:
    explicit CommandLine(Host& host);

    void setInput(editor::InputSource* source) { m_input = source; }

    // "Command:", then whatever is typed, until the input ends.
    void run();

    // Shows a prompt (UTF-8) and takes its answer, echoed after it.
    // A point prompt gives its base point, for the window's rubber band, and its object snaps
    // (see Prompt), for the window's snap marker.
    Reply ask(const std::string& prompt, Terminator terminator = Terminator::SpaceOrEnter,
              std::optional<AcGePoint3d> base = std::nullopt, int objectSnaps = 0);

    // What was typed at "Command:": a command (with the "_" or "." prefix), or a system variable.
    // False when there is no such command.
    bool runTyped(const std::string& typed);

    // acedCommand: a command with its answers given in advance, completed before returning.
    // RTNORM, RTCAN when the command wanted more answers than it got, RTERROR for an unknown one.
    int runWithArguments(std::deque<std::string> tokens);

    // The document manager's strings: run at the next "Command:" prompt, in the order sent.
    void queue(std::string utf8, bool echo);

    bool commandActive() const { return m_depth > 0; }
    // Queued strings wait and no command runs: an input source should let the command line go on.
    bool wantsToRunQueued() const { return m_depth == 0 && !m_queued.empty(); }
    const std::string& lastCommand() const { return m_lastCommand; }

private:
    struct Invocation {
        std::string globalName;
        std::function<void()> function;
        ModuleRef module;
        bool undoGroup = true;
        enum class PickFirst { Clears, Uses, Keeps } pickFirst = PickFirst::Clears;
    };
    struct TypedAhead {
        std::string text;
        bool echo;
    };
    struct Arguments {
        std::deque<std::string> tokens;
        bool ranOut = false;
    };

    bool resolve(const std::string& typed, Invocation& out);
    void runInvocation(const Invocation& invocation);
    bool takeTypedAhead(Terminator terminator, std::string& token, std::string& echo);
    bool echoesArguments() const;

    Host& m_host;
    editor::InputSource* m_input = nullptr;
    std::deque<TypedAhead> m_typedAhead;
    std::vector<TypedAhead> m_queued;
    std::vector<Arguments> m_arguments;
    std::string m_lastCommand;
    int m_depth = 0;
    bool m_cancelled = false;
};

}  // namespace wb::editor
