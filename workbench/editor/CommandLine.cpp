/*
 * Turns prompts and typed text into command runs. run asks for a name, runTyped resolves it to an
 * Invocation, and runInvocation calls it; prompts made by the command come back through ask.
 * runWithArguments pushes a frame of tokens that ask uses up instead of typed text. m_depth
 * separates the outermost command from nested ones, and m_cancelled carries a cancel from ask to
 * the end of the invocation that was running.
 */
#include "workbench/editor/CommandLine.h"

#include <QString>
#include <exception>

#include "host/adsdef.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/BuiltinCommands.h"
#include "workbench/editor/CommandStack.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/ModuleLoader.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/VariableCommand.h"

namespace wb::editor {
namespace {

std::string upper(const std::string& utf8) { return QString::fromUtf8(utf8).toUpper().toStdString(); }

bool endsAnswer(char c, Terminator terminator)
{
    return c == '\n' || (c == ' ' && terminator == Terminator::SpaceOrEnter);
}

}  // namespace

CommandLine::CommandLine(Host& host) : m_host(host) {}

void CommandLine::queue(std::string utf8, bool echo) { m_queued.push_back({std::move(utf8), echo}); }

bool CommandLine::echoesArguments() const { return m_host.variables().integer("CMDECHO") != 0; }

// An answer may span segments: "LI" followed by "NE " gives the token "LINE". Without a terminator
// in any segment nothing is consumed, so the text waits for more. Only segments marked for echo
// add to the echo text.
bool CommandLine::takeTypedAhead(Terminator terminator, std::string& token, std::string& echo)
{
    std::size_t segment = 0, at = 0;
    bool found = false;
    for (; segment < m_typedAhead.size() && !found; ++segment) {
        const std::string& text = m_typedAhead[segment].text;
        for (at = 0; at < text.size(); ++at)
            if (endsAnswer(text[at], terminator)) {
                found = true;
                break;
            }
    }
    if (!found)
        return false;
    // The loop steps segment once more before it tests found, so a hit in segment 0 leaves it at
    // 1.
    --segment;
    for (std::size_t k = 0; k < segment; ++k) {
        token += m_typedAhead.front().text;
        if (m_typedAhead.front().echo)
            echo += m_typedAhead.front().text;
        m_typedAhead.pop_front();
    }
    TypedAhead& last = m_typedAhead.front();
    token += last.text.substr(0, at);
    if (last.echo)
        echo += last.text.substr(0, at);
    // The terminator goes with the answer and the rest serves the next prompt: "0,0 5,5\n" gives
    // "0,0" and leaves "5,5\n".
    last.text.erase(0, at + 1);
    if (last.text.empty())
        m_typedAhead.pop_front();
    return true;
}

Reply CommandLine::ask(const std::string& prompt, Terminator terminator, std::optional<AcGePoint3d> base,
                       int objectSnaps)
{
    Transcript& out = m_host.transcript();
    // While a frame exists, answers come from the innermost one alone and never fall back to typed
    // text.
    if (!m_arguments.empty()) {
        Arguments& given = m_arguments.back();
        if (given.tokens.empty()) {
            // Two flags for two readers: ranOut makes runWithArguments return RTCAN, m_cancelled
            // makes runInvocation report the command as cancelled.
            given.ranOut = true;
            m_cancelled = true;
            return {Reply::Kind::Cancel, {}};
        }
        std::string token = std::move(given.tokens.front());
        given.tokens.pop_front();
        if (echoesArguments()) {
            out.write(prompt);
            out.write(token);
        }
        return {Reply::Kind::Text, token};
    }
    out.write(prompt);
    // Only lines printed while this prompt shows call for showing it again.
    out.takeInterrupted();
    for (;;) {
        // Queued strings join only at depth zero, so they cannot answer a running command's
        // prompt. They go behind what is left of a typed line.
        if (m_depth == 0) {
            for (TypedAhead& q : m_queued)
                m_typedAhead.push_back(std::move(q));
            m_queued.clear();
        }
        std::string token, echo;
        if (takeTypedAhead(terminator, token, echo)) {
            out.write(echo);
            return {Reply::Kind::Text, token};
        }
        // Having no input source counts as the end of input.
        const editor::Answer answer =
            m_input ? m_input->nextAnswer({prompt, m_depth == 0, base, objectSnaps}) : editor::Answer::end();
        if (out.takeInterrupted())
            out.write(prompt);
        switch (answer.kind) {
        // The added newline is the terminator takeTypedAhead looks for on the next turn; a bare
        // Enter thus becomes an empty answer.
        case editor::Answer::Kind::Line: m_typedAhead.push_back({answer.text + "\n", true}); break;
        // Going round again picks up strings queued while the source was waiting.
        case editor::Answer::Kind::Yield: break;
        case editor::Answer::Kind::Cancel:
            // A cancel also drops the rest of the typed line, so it cannot answer later prompts.
            // Strings still in m_queued stay.
            m_typedAhead.clear();
            out.write("*Cancel*");
            m_cancelled = true;
            return {Reply::Kind::Cancel, {}};
        case editor::Answer::Kind::End: return {Reply::Kind::End, {}};
        }
    }
}

void CommandLine::run()
{
    for (;;) {
        const Reply reply = ask("\nCommand: ");
        if (reply.kind == Reply::Kind::End)
            return;
        if (reply.kind != Reply::Kind::Text)
            continue;
        // Enter at "Command:" repeats the last command, as on the host's command line.
        const std::string typed = reply.text.empty() ? m_lastCommand : reply.text;
        // Empty only when Enter is pressed before any command has been recognised.
        if (!typed.empty())
            runTyped(typed);
    }
}

bool CommandLine::runTyped(const std::string& typed)
{
    Invocation invocation;
    if (!resolve(typed, invocation)) {
        m_host.transcript().write("\nUnknown command \"" + upper(typed) + "\".  Press F1 for help.");
        return false;
    }
    // Kept as typed, prefixes included, so a repeat resolves by the same rules. Nested commands
    // and unknown names leave it alone.
    if (m_depth == 0)
        m_lastCommand = typed;
    runInvocation(invocation);
    return true;
}

// Looks among registered commands, then built-in ones, then system variables, and tries demand
// loading last, so a module is brought in only for a name nothing else answers to.
bool CommandLine::resolve(const std::string& typed, Invocation& out)
{
    std::string name = typed;
    if (!name.empty() && name.front() == '\'')
        name.erase(0, 1);
    bool global = false, builtinOnly = false;
    // The prefixes combine in either order: "._ZOOM" sets both flags. The "." skips registered
    // commands and demand loading.
    while (!name.empty() && (name.front() == '_' || name.front() == '.')) {
        (name.front() == '_' ? global : builtinOnly) = true;
        name.erase(0, 1);
    }
    if (name.empty())
        return false;

    const auto registered = [&]() -> CommandPtr {
        const CommandStack& stack = m_host.commandStack();
        // The "_" only decides which kind of name is tried first; the other kind is still tried
        // after it.
        if (CommandPtr c = global ? stack.findGlobal(name) : stack.findLocal(name))
            return c;
        return global ? stack.findLocal(name) : stack.findGlobal(name);
    };
    const auto fromRegistered = [&](const CommandPtr& c) {
        // The closure holds the shared pointer, which keeps the function alive if the command
        // removes its own group while running.
        out = {c->globalName, [c] { c->function(); }, c->module, true,
               c->usesPickFirst() ? Invocation::PickFirst::Uses : Invocation::PickFirst::Clears};
        return true;
    };
    if (!builtinOnly)
        if (CommandPtr c = registered())
            return fromRegistered(c);
    if (const BuiltinCommand* b = m_host.builtins().find(name)) {
        out = {b->name, b->run, {}, b->undoGroup,
               b->keepsPickFirst ? Invocation::PickFirst::Keeps : Invocation::PickFirst::Clears};
        return true;
    }
    if (const VariableDefinition* definition = m_host.variables().find(name)) {
        const std::string variable = definition->name;
        out = {variable, [this, variable] { runVariableCommand(m_host, variable); }, {}, false,
               Invocation::PickFirst::Keeps};
        return true;
    }
    // A command registered for demand loading brings its module in, then runs.
    if (!builtinOnly && m_host.modules().loadForCommand(name))
        if (CommandPtr c = registered())
            return fromRegistered(c);
    return false;
}

void CommandLine::runInvocation(const Invocation& invocation)
{
    const bool outermost = m_depth == 0;
    if (outermost && invocation.pickFirst == Invocation::PickFirst::Clears)
        m_host.pickFirst().clear();
    db::UndoLog& undo = wb::db::impl(m_host.drawing()).undo();
    // Saved and put back at the end so that a nested command's cancel does not mark the outer one
    // as cancelled.
    const bool cancelledBefore = m_cancelled;
    m_cancelled = false;
    ++m_depth;
    if (invocation.undoGroup)
        undo.beginCommand(invocation.globalName);
    m_host.reactors().commandWillStart(invocation.globalName);
    try {
        // What the function registers is credited to its module. The scope has ended before the
        // catch block and the closing reactor calls.
        const CurrentModule::Scope calling(m_host.currentModule(), invocation.module);
        invocation.function();
    } catch (const std::exception& e) {
        m_host.transcript().write("\nError in " + invocation.globalName + ": " + e.what());
        // A standard exception is reported and treated as a cancel, so the steps below still close
        // the undo group and restore the depth.
        m_cancelled = true;
    }
    if (invocation.undoGroup)
        undo.endCommand();
    --m_depth;
    if (m_cancelled)
        m_host.reactors().commandCancelled(invocation.globalName);
    else
        m_host.reactors().commandEnded(invocation.globalName);
    m_cancelled = cancelledBefore;
    // A command that uses the selection needs it during the run, so here it is cleared afterwards
    // instead of before.
    if (outermost && invocation.pickFirst == Invocation::PickFirst::Uses)
        m_host.pickFirst().clear();
}

int CommandLine::runWithArguments(std::deque<std::string> tokens)
{
    // An index is kept, not a reference: a command run below may call runWithArguments itself, and
    // that push can move the vector's elements.
    const std::size_t frame = m_arguments.size();
    m_arguments.push_back({std::move(tokens), false});
    int status = RTNORM;
    // Each turn takes a command name, and the command then draws its answers from the same frame
    // through ask. With tokens A, 1, 2, B, if A asks twice, B is the next name.
    while (!m_arguments[frame].tokens.empty()) {
        const std::string name = std::move(m_arguments[frame].tokens.front());
        m_arguments[frame].tokens.pop_front();
        // An empty token in a name's place is skipped; it does not repeat the last command as
        // Enter does.
        if (name.empty())
            continue;
        if (echoesArguments()) {
            m_host.transcript().write("\nCommand: ");
            m_host.transcript().write(name);
        }
        if (!runTyped(name)) {
            status = RTERROR;
            break;
        }
        if (m_arguments[frame].ranOut) {
            status = RTCAN;
            break;
        }
    }
    m_arguments.pop_back();
    return status;
}

}  // namespace wb::editor
