/*
 * Builds the set of entities an editing command works on. A pick-first set is used at once and
 * ends the selection; otherwise the prompt repeats and each answer adds to the same list through
 * addFound, which drops duplicates and reports the count. Both ways out with a result pass through
 * withoutLocked, so locked layers are filtered once, at the end. Callers must tell a cancelled
 * selection (no value) from an empty one.
 */
#include "workbench/editor/commands/ObjectSelection.h"

#include <algorithm>

#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/Picking.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"

namespace wb::editor {
namespace {

// Erased entities are still listed by the database and are skipped here. The order is kept,
// because Last takes the final element.
std::vector<AcDbObjectId> liveEntitiesOfSpace(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : db.entitiesOf(currentSpaceOf(host)))
        if (!db.isErased(id))
            out.push_back(id);
    return out;
}

std::vector<AcDbObjectId> inWindow(Host& host, const AcGePoint3d& firstUcs, const AcGePoint3d& secondUcs)
{
    const AcGePoint3d a = host.prompts().toWorld(firstUcs), b = host.prompts().toWorld(secondUcs);
    const Box window{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // The direction is judged on the UCS corners as given, because the box is sorted and no longer
    // shows it. From (10,0) to (2,5), 2 < 10 makes it a crossing window; equal x values give a
    // plain window.
    const bool crossing = secondUcs.x < firstUcs.x;
    // The qualifier reaches the namespace's own inWindow, which works on a world box, and not this
    // helper of the same name.
    return editor::inWindow(wb::db::impl(host.drawing()), currentSpaceOf(host), window, crossing);
}

// Appends what is new in the order found. With 3 chosen and 4 found, one of them already chosen,
// it writes "4 found, 1 duplicate, 6 total"; without duplicates just "4 found".
void addFound(Host& host, std::vector<AcDbObjectId>& chosen, const std::vector<AcDbObjectId>& found)
{
    std::size_t duplicates = 0;
    for (AcDbObjectId id : found) {
        if (std::find(chosen.begin(), chosen.end(), id) != chosen.end())
            ++duplicates;
        else
            chosen.push_back(id);
    }
    std::string message = "\n" + std::to_string(found.size()) + " found";
    if (duplicates > 0)
        message += ", " + std::to_string(duplicates) + " duplicate" + (duplicates > 1 ? "s" : "") + ", " +
                   std::to_string(chosen.size()) + " total";
    host.transcript().write(message);
}

std::vector<AcDbObjectId> withoutLocked(Host& host, std::vector<AcDbObjectId> chosen)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const auto locked = [&](AcDbObjectId id) {
        const auto* entity = AcDbEntity::cast(db.peek(id));
        return entity && db.layers().get(db::Access::layer(*entity)).locked;
    };
    // A stable partition keeps the order of selection among the entities that stay and gathers the
    // locked ones at the end, where they are counted and cut off.
    const auto kept = std::stable_partition(chosen.begin(), chosen.end(), [&](AcDbObjectId id) { return !locked(id); });
    const std::size_t left = static_cast<std::size_t>(chosen.end() - kept);
    if (left > 0)
        host.transcript().write("\n" + std::to_string(left) + (left == 1 ? " was" : " were") + " on a locked layer.");
    chosen.erase(kept, chosen.end());
    return chosen;
}

}  // namespace

std::optional<std::vector<AcDbObjectId>> selectObjects(Host& host, const std::string& prompt)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    std::vector<AcDbObjectId> chosen;
    for (AcDbObjectId id : host.pickFirst().entities())
        if (!db.isErased(id))
            chosen.push_back(id);
    // The set is cleared whether or not it is used, so it serves one selection only. If all its
    // entities were erased, the prompt below takes over.
    host.pickFirst().clear();
    // When every preselected entity is locked this returns an empty list, without prompting.
    if (!chosen.empty())
        return withoutLocked(host, std::move(chosen));
    for (;;) {
        const Reply reply = host.commandLine().ask(prompt);
        if (!reply.isText())
            return std::nullopt;
        // Enter before anything is chosen returns an empty list, not a cancel.
        if (reply.text.empty())
            return withoutLocked(host, std::move(chosen));
        if (db::sameSymbolName(reply.text, "ALL")) {
            addFound(host, chosen, liveEntitiesOfSpace(host));
            continue;
        }
        if (db::sameSymbolName(reply.text, "L") || db::sameSymbolName(reply.text, "Last")) {
            const std::vector<AcDbObjectId> all = liveEntitiesOfSpace(host);
            addFound(host, chosen, all.empty() ? std::vector<AcDbObjectId>{} : std::vector<AcDbObjectId>{all.back()});
            continue;
        }
        const auto point = parseTypedPoint(host, reply.text);
        if (!point) {
            host.transcript().write("\n*Invalid selection*\nExpects a point or Last/ALL");
            continue;
        }
        // A point that hits something picks it; a point in empty space becomes the first corner of
        // a window.
        if (const std::optional<Pick> pick = host.prompts().pickAtUcsPoint(*point)) {
            addFound(host, chosen, {pick->selectable});
            continue;
        }
        const PointAnswer corner = askPoint(host, nullptr, "\nSpecify opposite corner: ");
        // Cancelling at the corner drops the whole selection, while Enter there only gives up the
        // window and keeps what was chosen.
        if (corner.kind == PointAnswer::Kind::Cancel)
            return std::nullopt;
        if (corner.kind == PointAnswer::Kind::Point)
            addFound(host, chosen, inWindow(host, *point, corner.point));
    }
}

}  // namespace wb::editor
