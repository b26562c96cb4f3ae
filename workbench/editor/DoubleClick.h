// A double click at the "Command:" prompt, as the host family answers it: the object under the
// cursor becomes the pick-first set, the editor reactors are told, and unless one of them queued
// a command of its own, the command the double-click actions name for that kind of object runs.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/dbid.h"
#include "host/gept3d.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

class Host;

class DoubleClickActions {
public:
    // The kinds of object an action can be named for, in the host family's own words:
    // TEXT, MTEXT, ATTDEF, ATTBLOCKREF (a block reference with attributes), DIMENSION.
    static const std::vector<std::string>& kinds();
    // The kind of an entity of a space; empty when no action can be named for it.
    static std::string kindOf(const db::DatabaseImpl& db, AcDbObjectId entity);

    // Every kind runs the bundled add-on's CZD.
    DoubleClickActions();

    // A command line for a kind; an empty one makes the double click do nothing of the host's.
    void set(std::string_view kind, std::string command);
    const std::string& commandFor(std::string_view kind) const;

private:
    std::map<std::string, std::string, std::less<>> m_commands;
};

// The double click on `hit` (an entity of the current space, or the null id for empty space)
// at `world`.
void doubleClick(Host& host, const AcGePoint3d& world, AcDbObjectId hit);

}  // namespace wb::editor
