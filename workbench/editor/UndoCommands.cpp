// U and REDO: a whole command at a time, from the drawing's undo log. The objects they change are
// flushed to the display at once.
#include <QString>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/HostCommands.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {
namespace {

void showUndone(Host& host, const std::string& name, const char* nothing)
{
    if (name.empty()) {
        host.transcript().write(nothing);
        return;
    }
    host.transcript().write(" " + QString::fromStdString(name).toUpper().toStdString());
    host.pickFirst().clear();
    host.display().flushed(wb::db::impl(host.drawing()).takeModified());
}

}  // namespace

void undoCommand(Host& host)
{
    showUndone(host, wb::db::impl(host.drawing()).undo().undo(), "\nEverything has been undone");
}

void redoCommand(Host& host)
{
    showUndone(host, wb::db::impl(host.drawing()).undo().redo(), "\nNothing to redo");
}

}  // namespace wb::editor
