// A session script as the source of the command line's answers. At a prompt its lines are read
// in turn: directives run, comments are skipped, and the first typed line is the answer. While a
// modal dialog or a popup menu runs its own event loop, the feeder hands the following lines to
// it from inside that loop; prompts issued from the dialog take their answers from the lines
// after that, so the script reads top to bottom exactly as the session goes.
//
// A line the session cannot use is an error naming it; so is the end of the script while a
// prompt or a dialog still waits. After an error every prompt is cancelled and every dialog and
// menu closed, so the session winds down, and the runner exits non-zero.
#pragma once
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "workbench/editor/InputSource.h"
#include "workbench/input/Directives.h"
#include "workbench/input/Script.h"

class QWidget;

namespace wb::input {

class ScriptSource : public editor::InputSource {
public:
    using ErrorSink = std::function<void(const std::string&)>;

    ScriptSource(Script script, Directives& directives, ErrorSink errors,
                 std::function<bool()> commandLineWantsToRun);

    editor::Answer nextAnswer(const editor::Prompt& waiting) override;

    // The open dialog or menu that waits for the script's next line, if any (not one whose line is
    // running now).
    QWidget* windowToFeed() const;
    // Called from the event loop of that dialog or menu: hands it the next line.
    void feed(QWidget* window);

    bool failed() const { return m_failed; }

private:
    const ScriptLine* nextLine();
    void fail(const std::string& where, const std::string& message);
    void failAt(const ScriptLine& line, const std::string& message);

    Script m_script;
    Directives& m_directives;
    ErrorSink m_errors;
    std::function<bool()> m_commandLineWantsToRun;
    std::size_t m_next = 0;
    bool m_failed = false;
    std::vector<QWidget*> m_feeding;  // windows whose directive is running now
};

// Watches for modal dialogs and popup menus to open and calls the source from their event loops.
class ScriptFeeder : public QObject {
public:
    explicit ScriptFeeder(ScriptSource& source);
    ~ScriptFeeder() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void schedule();

private:
    void tick();

    ScriptSource& m_source;
    bool m_scheduled = false;
};

}  // namespace wb::input
