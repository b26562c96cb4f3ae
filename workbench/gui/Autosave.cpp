/*
 * Keeps a recovery copy of the current drawing and finds the copies that ended sessions left. The
 * timer runs tick, which calls writeNow once SAVETIME minutes have passed; writeNow writes a .dxf
 * and then a .txt beside it with the drawing's path. leftBehindCopies looks for those .txt files,
 * offerRecovery asks about each copy, and adopt holds a recovered one until writeNow succeeds,
 * forget is called or the object is destroyed. The process number in the file names tells a
 * session's own files from those of others.
 */
#include "workbench/gui/Autosave.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/DocumentManager.h"
#include "workbench/editor/DrawingFiles.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

namespace wb::gui {
namespace {

constexpr int CHECK_EVERY_MS = 60 * 1000;
constexpr qint64 MS_PER_MINUTE = 60 * 1000;

// "plan-4242": the drawing's name and the process, so that two windows never share a copy.
QString baseName(const QString& drawing, qint64 pid)
{
    // Only the last suffix is dropped: "plan.v2.dxf" in process 4242 becomes "plan.v2-4242".
    const QString stem = drawing.isEmpty() ? QStringLiteral("drawing") : QFileInfo(drawing).completeBaseName();
    return QStringLiteral("%1-%2").arg(stem).arg(pid);
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it does,
// but belongs to another user.
bool isRunning(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

Autosave::Autosave(editor::Host& host, std::function<bool()> changed, std::function<bool()> mayWrite, QObject* parent)
    : QObject(parent), m_host(host), m_changed(std::move(changed)), m_mayWrite(std::move(mayWrite))
{
    // Started here so that the first save comes a full interval after the start.
    m_sinceWrite.start();
    m_timer.setInterval(CHECK_EVERY_MS);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer.start();
}

Autosave::~Autosave()
{
    removeOwnCopy();
    removeAdopted();
}

QString Autosave::folder()
{
    // A relative or unset XDG_CACHE_HOME is passed over, so the folder does not depend on the
    // working directory.
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = QDir::isAbsolutePath(cache) ? cache : QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/zendry/autosave");
}

QString Autosave::copyPath() const
{
    const QString drawing = QString::fromStdString(m_host.documents().current().path());
    return folder() + "/" + baseName(drawing, QCoreApplication::applicationPid()) + ".dxf";
}

void Autosave::tick()
{
    // Read at each check, so a new SAVETIME takes effect without restarting the timer.
    const int minutes = m_host.variables().integer("SAVETIME");
    // If writeNow declines, because a command is running for instance, m_sinceWrite runs on and
    // the next check a minute later tries again.
    if (minutes > 0 && m_sinceWrite.elapsed() >= minutes * MS_PER_MINUTE)
        writeNow();
}

void Autosave::writeNow()
{
    const std::uint64_t revision = wb::db::impl(m_host.drawing()).revision();
    // Both must match: another drawing may well have the same revision number.
    const bool written = m_writtenDrawing == &m_host.drawing() && m_writtenRevision == revision;
    if (!m_changed() || written || !m_mayWrite())
        return;
    const QString copy = copyPath();
    QString why;
    if (!QDir().mkpath(folder())) {
        why = folder() + QStringLiteral(": cannot create the folder");
    } else if (const auto refused = editor::saveDrawingCopy(m_host.drawing(), copy.toStdString())) {
        why = QString::fromStdString(*refused);
    } else {
        // Written after the copy, since leftBehindCopies goes by the .txt. QSaveFile puts the new
        // text in place only on commit, so a failed write leaves an earlier .txt whole.
        QSaveFile info(QFileInfo(copy).path() + "/" + QFileInfo(copy).completeBaseName() + ".txt");
        if (!info.open(QIODevice::WriteOnly) ||
            info.write(QString::fromStdString(m_host.documents().current().path()).toUtf8() + "\n") < 0 ||
            !info.commit())
            why = info.fileName() + ": " + info.errorString();
    }
    if (!why.isEmpty()) {
        if (!m_failureSaid)
            m_host.transcript().block("Automatic save failed: " + why.toStdString() + "\n");
        m_failureSaid = true;
        // Neither the written revision nor the clock is touched, so each later check tries again
        // while m_failureSaid keeps it quiet.
        return;
    }
    m_failureSaid = false;
    m_writtenDrawing = &m_host.drawing();
    m_writtenRevision = revision;
    m_sinceWrite.restart();
    // Only now is this session's own copy on disk; removing the adopted one sooner could leave the
    // work with no copy at all.
    removeAdopted();
    m_host.transcript().block("Automatic save to " + copy.toStdString() + "\n");
}

void Autosave::forget()
{
    removeOwnCopy();
    removeAdopted();
    // With the copy gone, the drawing must not count as written, or writeNow would skip it at an
    // unchanged revision.
    m_writtenDrawing = nullptr;
    m_sinceWrite.restart();
}

void Autosave::adopt(const LeftBehindCopy& recovered) { m_adopted = recovered; }

void Autosave::removeOwnCopy()
{
    const QDir dir(folder());
    // Matched by process number, not by copyPath, because the drawing's path may have changed
    // since the copy was written. The dash and the dot bound the number: "-4242." does not match
    // "plan-14242.dxf".
    const QString mine = "-" + QString::number(QCoreApplication::applicationPid()) + ".";
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.contains(mine) && (name.endsWith(".dxf") || name.endsWith(".txt")))
            QFile::remove(dir.filePath(name));
}

void Autosave::removeAdopted()
{
    if (m_adopted)
        discardCopy(*m_adopted);
    m_adopted.reset();
}

std::vector<LeftBehindCopy> leftBehindCopies()
{
    std::vector<LeftBehindCopy> found;
    const QDir dir(Autosave::folder());
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString base = info.completeBaseName();
        bool isNumber = false;
        // The digits after the last dash: "site-plan-4242" gives 4242. A name without a number
        // there is left alone, as are the files of this process and of running ones.
        const qint64 pid = base.mid(base.lastIndexOf('-') + 1).toLongLong(&isNumber);
        if (!isNumber || pid == QCoreApplication::applicationPid() || isRunning(pid))
            continue;
        const QString copy = dir.filePath(base + ".dxf");
        // A .txt without its copy has nothing to recover, so it is cleared away.
        if (!QFileInfo::exists(copy)) {
            QFile::remove(info.filePath());
            continue;
        }
        QFile text(info.filePath());
        // An unreadable .txt gives an empty path; the copy is still offered, as a new drawing.
        const QString drawing =
            text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readLine()).trimmed() : QString();
        found.push_back({copy, info.filePath(), drawing, QFileInfo(copy).lastModified()});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.saved > b.saved; });
    return found;
}

void discardCopy(const LeftBehindCopy& copy)
{
    QFile::remove(copy.copy);
    QFile::remove(copy.info);
}

std::optional<LeftBehindCopy> offerRecovery(const std::function<bool(const LeftBehindCopy&)>& wantsToOpen)
{
    // Copies after the accepted one are neither asked about nor removed, so they remain for a
    // later start.
    for (const LeftBehindCopy& copy : leftBehindCopies()) {
        if (wantsToOpen(copy))
            return copy;
        discardCopy(copy);
    }
    return std::nullopt;
}

bool askToOpenCopy(QWidget* parent, const LeftBehindCopy& copy)
{
    const QString name = copy.drawing.isEmpty() ? QCoreApplication::translate("Autosave", "A new drawing")
                                                : QFileInfo(copy.drawing).fileName();
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Autosave", "Recover Drawing"),
                    QCoreApplication::translate("Autosave",
                                                "%1 was not saved when Zendry last stopped. An automatic save of "
                                                "it from %2 is kept. Open it, or discard it?")
                        .arg(name, QLocale().toString(copy.saved, QLocale::ShortFormat)),
                    QMessageBox::NoButton, parent);
    QPushButton* open = box.addButton(QCoreApplication::translate("Autosave", "Open"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("Autosave", "Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(open);
    box.exec();
    // True only for a click on Open. When this is the question given to offerRecovery, false
    // removes the copy.
    return box.clickedButton() == open;
}

}  // namespace wb::gui
