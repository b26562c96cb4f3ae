/*
 * Turns a double click into a queued command. The hit object goes into the pick-first set before
 * the reactors hear of the click, and the command is then looked up by the object's kind, which
 * comes from its class. An empty kind or an empty command queues nothing.
 */
#include "workbench/editor/DoubleClick.h"

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/EditorReactors.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"

namespace wb::editor {

const std::vector<std::string>& DoubleClickActions::kinds()
{
    static const std::vector<std::string> all{"TEXT", "MTEXT", "ATTDEF", "ATTBLOCKREF", "DIMENSION"};
    return all;
}

std::string DoubleClickActions::kindOf(const db::DatabaseImpl& db, AcDbObjectId entity)
{
    const AcDbObject* object = db.peek(entity);
    if (!object || db.isErased(entity))
        return {};
    // An attribute definition is a text too: the more particular class first.
    if (AcDbAttributeDefinition::cast(object))
        return "ATTDEF";
    if (AcDbText::cast(object))
        return "TEXT";
    if (AcDbMText::cast(object))
        return "MTEXT";
    if (AcDbDimension::cast(object))
        return "DIMENSION";
    // A block reference without attributes falls through to the empty kind, for which commandFor
    // finds no command.
    if (const auto* reference = AcDbBlockReference::cast(object); reference && !db::Access::attributes(*reference).empty())
        return "ATTBLOCKREF";
    return {};
}

DoubleClickActions::DoubleClickActions()
{
    for (const std::string& kind : kinds())
        m_commands.emplace(kind, "CZD");
}

void DoubleClickActions::set(std::string_view kind, std::string command)
{
    // Kinds the constructor did not enter are ignored, so the map's keys stay those of kinds().
    if (const auto found = m_commands.find(kind); found != m_commands.end())
        found->second = std::move(command);
}

const std::string& DoubleClickActions::commandFor(std::string_view kind) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    const auto found = m_commands.find(kind);
    return found == m_commands.end() ? none : found->second;
}

void doubleClick(Host& host, const AcGePoint3d& world, AcDbObjectId hit)
{
    host.pickFirst().set(hit.isValid() ? std::vector<AcDbObjectId>{hit} : std::vector<AcDbObjectId>{});
    CommandLine& commandLine = host.commandLine();
    // Read before the reactors run, to tell a command queued by one of them from commands already
    // waiting. If some were waiting, the host's own command is queued as well.
    const bool queuedBefore = commandLine.wantsToRunQueued();
    host.reactors().beginDoubleClick(world);
    // A reactor that queued a command has answered the double click; running ours as well would
    // start a second command on the same object.
    if (!queuedBefore && commandLine.wantsToRunQueued())
        return;
    const std::string& command = host.doubleClickActions().commandFor(DoubleClickActions::kindOf(wb::db::impl(host.drawing()), hit));
    if (!command.empty())
        commandLine.queue(command + "\n", true);
}

}  // namespace wb::editor
