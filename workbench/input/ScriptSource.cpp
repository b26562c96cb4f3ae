/*
 * Hands script lines to two consumers that share one read position: nextAnswer() for a prompt and
 * feed() for an open dialog or menu. ScriptFeeder watches the application's events; when a menu or
 * modal window shows, it queues a zero timer, whose tick asks the source which window to feed and
 * feeds it one line. The first error sets m_failed for good, after which prompts receive the end
 * answer and windows are closed instead of fed.
 */
#include "workbench/input/ScriptSource.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "workbench/input/DialogDriver.h"

namespace wb::input {
namespace {

// A prompt on one line, without the line breaks and the colon around it.
std::string trimmedPrompt(const std::string& prompt)
{
    const std::size_t first = prompt.find_first_not_of("\n ");
    // "\nSelect objects: " becomes "Select objects". A prompt made only of blanks and line breaks
    // is not cut, though its line breaks still turn into spaces.
    const std::size_t last = prompt.find_last_not_of("\n :");
    std::string text = first == std::string::npos || last < first ? prompt : prompt.substr(first, last - first + 1);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void closeWindow(QWidget* window)
{
    if (auto* menu = qobject_cast<QMenu*>(window))
        menu->close();
    else if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

}  // namespace

ScriptSource::ScriptSource(Script script, Directives& directives, ErrorSink errors,
                           std::function<bool()> commandLineWantsToRun)
    : m_script(std::move(script)),
      m_directives(directives),
      m_errors(std::move(errors)),
      m_commandLineWantsToRun(std::move(commandLineWantsToRun))
{
}

void ScriptSource::fail(const std::string& where, const std::string& message)
{
    // Only the first error is reported; those that follow while the session winds down are its
    // consequences.
    if (m_failed)
        return;
    m_failed = true;
    m_errors(where + ": " + message);
}

void ScriptSource::failAt(const ScriptLine& line, const std::string& message)
{
    fail(m_script.name + ":" + std::to_string(line.number), message);
}

const ScriptLine* ScriptSource::nextLine()
{
    while (m_next < m_script.lines.size()) {
        // The position moves on before the line is used, so a directive that runs a nested event
        // loop finds the following line there and not itself again. The returned pointer stays
        // valid meanwhile because the list of lines does not change after construction.
        const ScriptLine& line = m_script.lines[m_next++];
        if (line.isComment())
            continue;
        // Null is returned both here and at the end of the script. Callers may still report an
        // early end after it, since fail() ignores a second error.
        if (const auto control = line.controlCharacter()) {
            failAt(line, "the line holds the control character " + codePointName(*control) +
                             ", which cannot be typed (use @key for keys)");
            return nullptr;
        }
        return &line;
    }
    return nullptr;
}

editor::Answer ScriptSource::nextAnswer(const editor::Prompt& waiting)
{
    while (!m_failed) {
        const ScriptLine* line = nextLine();
        if (!line) {
            // Running out of lines is the normal end at the top level prompt, but an error in the
            // middle of a command.
            if (!waiting.topLevel)
                fail(m_script.name, "the script ended while the prompt \"" + trimmedPrompt(waiting.text) + "\" waits");
            return editor::Answer::end();
        }
        if (!line->isDirective())
            return editor::Answer::line(line->text);
        const Outcome outcome = m_directives.run(*line, Where::CommandLine);
        // A refusal sets m_failed, which ends the loop. If the directive left input queued, the
        // prompt yields so that the command line runs it before the next script line is read;
        // otherwise reading goes on.
        if (outcome.kind == Outcome::Kind::Refused)
            failAt(*line, outcome.message);
        else if (outcome.kind == Outcome::Kind::Cancel)
            return editor::Answer::cancel();
        else if (m_commandLineWantsToRun())
            return editor::Answer::yield();
    }
    return editor::Answer::end();
}

QWidget* ScriptSource::windowToFeed() const
{
    // A popup goes before a dialog, because a menu opened from a dialog has to be dealt with
    // first.
    QMenu* popup = DialogDriver::openPopup();
    QWidget* window = popup ? popup : DialogDriver::openDialog();
    // A directive may run an event loop of its own, and a tick can arrive there. Feeding the same
    // window again would start the next line before the current one is finished.
    if (!window || std::find(m_feeding.begin(), m_feeding.end(), window) != m_feeding.end())
        return nullptr;
    return window;
}

void ScriptSource::feed(QWidget* window)
{
    if (m_failed) {
        closeWindow(window);
        return;
    }
    auto* popup = qobject_cast<QMenu*>(window);
    const ScriptLine* line = nextLine();
    if (!line) {
        fail(m_script.name, popup ? "the script ended while a menu is open"
                                  : "the script ended while the dialog \"" + window->windowTitle().toStdString() +
                                        "\" is open");
        closeWindow(window);
        return;
    }
    if (!line->isDirective()) {
        failAt(*line, "a dialog or menu is open: it cannot be typed into the command line (use @type)");
        closeWindow(window);
        return;
    }
    m_feeding.push_back(window);
    const Outcome outcome = m_directives.run(*line, popup ? Where::Popup : Where::Dialog);
    // The directive may have closed the window, so from here on the pointer is only compared,
    // never followed.
    std::erase(m_feeding, window);
    // The window is not closed here: m_failed is now set, so the next tick that finds it open
    // closes it.
    if (outcome.kind == Outcome::Kind::Refused)
        failAt(*line, outcome.message);
}

ScriptFeeder::ScriptFeeder(ScriptSource& source) : m_source(source) { qApp->installEventFilter(this); }

ScriptFeeder::~ScriptFeeder() { qApp->removeEventFilter(this); }

bool ScriptFeeder::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes before the window's own event loop starts, so the line is not run here but left
    // to a timer that fires inside that loop. The event itself is passed on untouched.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<const QMenu*>(widget) || widget->isModal()))
            schedule();
    }
    return false;
}

void ScriptFeeder::schedule()
{
    // At most one tick is pending, however many windows show or calls come in before it runs.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] { tick(); });
}

void ScriptFeeder::tick()
{
    // Cleared first, so that schedule() works again for this tick and for loops nested in it.
    m_scheduled = false;
    QWidget* window = m_source.windowToFeed();
    // With nothing to feed the chain of ticks stops; the next Show event starts it again, or the
    // outer tick does once its line is done.
    if (!window)
        return;
    // Scheduled before the line runs, so that a dialog or menu the line opens is fed from its
    // own loop; and again after, in case a nested loop took that turn while the line ran.
    schedule();
    m_source.feed(window);
    schedule();
}

}  // namespace wb::input
