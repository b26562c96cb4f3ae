// Automatic saves: every SAVETIME minutes (0: never) a drawing changed since it was opened or
// saved is written, at the "Command:" prompt, to a copy in the user's cache folder
// ($XDG_CACHE_HOME/zendry/autosave, else ~/.cache/zendry/autosave), never over the drawing. The
// copy goes when the drawing is saved or replaced and when the window closes normally; a copy
// that a crash or a stopped machine left is offered at the next start (open it, or discard it).
#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace wb::editor {
class Host;
}

namespace wb::gui {

// The automatic save of a session that did not end normally.
struct LeftBehindCopy {
    QString copy;     // the saved copy
    QString info;     // beside it: the drawing it is a copy of
    QString drawing;  // empty for a drawing never saved
    QDateTime saved;
};

class Autosave : public QObject {
public:
    // `changed`: the drawing differs from its file; `mayWrite`: no command is running, so the
    // drawing is not half-way through a change.
    Autosave(editor::Host& host, std::function<bool()> changed, std::function<bool()> mayWrite,
             QObject* parent = nullptr);
    // The window closed normally: nothing is left to recover.
    ~Autosave() override;

    static QString folder();
    QString copyPath() const;
    // Writes the copy now when the drawing changed since it was opened, saved or last written;
    // a failure is said on the command line, once until a write succeeds.
    void writeNow();
    // Writes when SAVETIME minutes have passed since the last write (the timer calls it).
    void tick();
    // The copy is not wanted any more: the drawing was saved, or another replaced it.
    void forget();
    // A recovered copy is kept until this session's own copy or a save takes its place.
    void adopt(const LeftBehindCopy& recovered);

private:
    void removeOwnCopy();
    void removeAdopted();

    editor::Host& m_host;
    std::function<bool()> m_changed;
    std::function<bool()> m_mayWrite;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    const void* m_writtenDrawing = nullptr;
    std::uint64_t m_writtenRevision = 0;
    bool m_failureSaid = false;
    std::optional<LeftBehindCopy> m_adopted;
};

// Copies whose session has ended, newest first.
std::vector<LeftBehindCopy> leftBehindCopies();
void discardCopy(const LeftBehindCopy& copy);
// Asks about each left-behind copy in turn: the first the user opens is returned (and kept until
// the window has its own copy); the ones discarded are removed.
std::optional<LeftBehindCopy> offerRecovery(const std::function<bool(const LeftBehindCopy&)>& wantsToOpen);
// The question as the window asks it: Open or Discard.
bool askToOpenCopy(QWidget* parent, const LeftBehindCopy& copy);

}  // namespace wb::gui
