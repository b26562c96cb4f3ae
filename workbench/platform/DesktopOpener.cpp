/*
 * Picks a viewer by the file's extension and starts it as a separate process. The candidates are
 * tried in order of preference and the first one found on PATH wins. The outcome tells a missing
 * viewer from one that would not start, each with its own message for the user.
 */
#include "workbench/platform/DesktopOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <span>

namespace wb::platform {
namespace {

bool isHelpFile(const std::filesystem::path& file)
{
    // The comparison ignores case, so "GUIDE.CHM" counts as a help file too.
    return QString::fromStdString(file.extension().string()).compare(".chm", Qt::CaseInsensitive) == 0;
}

// The arrays are static, so the returned span stays valid after the call.
std::span<const char* const> candidatesFor(const std::filesystem::path& file)
{
    static constexpr const char* help[] = {"xchm", "kchmviewer", "xdg-open"};
    static constexpr const char* other[] = {"xdg-open"};
    if (isHelpFile(file))
        return help;
    return other;
}

}  // namespace

std::optional<std::filesystem::path> viewerFor(const std::filesystem::path& file)
{
    for (const char* name : candidatesFor(file)) {
        // An empty result means the program is not installed, and the next candidate is tried.
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return std::filesystem::path(found.toStdString());
    }
    return std::nullopt;
}

OpenOutcome DesktopOpener::open(const OpenRequest& request)
{
    const std::string name = request.file.filename().string();
    const auto viewer = viewerFor(request.file);
    // A help file gets here only when xdg-open is missing as well, since it is the last candidate
    // in both lists.
    if (!viewer) {
        // The help file is the add-on's, asked for from its Russian panel: said in the panel's language.
        if (isHelpFile(request.file))
            return {OpenResult::NoViewer, "нет программы для просмотра справки " + name + ": установите xchm или kchmviewer"};
        return {OpenResult::NoViewer, "no viewer for " + name + ": install xdg-utils"};
    }
    const QString file = QString::fromStdString(request.file.string());
    // The file is passed as one list element, so spaces in its name do not split it. Success means
    // only that the viewer started; what it does with the file is not known here.
    if (!QProcess::startDetached(QString::fromStdString(viewer->string()), QStringList{file}))
        return {OpenResult::ViewerFailed, "cannot start " + viewer->string() + " for " + name};
    return {OpenResult::Started, {}};
}

}  // namespace wb::platform
