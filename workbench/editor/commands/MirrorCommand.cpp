// MIRROR: mirrored copies of the selection in the line through two points; the originals are
// erased when asked ("Yes"), else kept.
#include "host/dbmain.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/ObjectSelection.h"
#include "workbench/editor/commands/PlacedEntities.h"

namespace wb::editor {

// Every question is asked before anything changes, so cancelling at any prompt leaves the drawing
// as it was.
void mirrorCommand(Host& host)
{
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    const PointAnswer first = askPoint(host, nullptr, "\nSpecify first point of mirror line: ");
    if (first.kind != PointAnswer::Kind::Point)
        return;
    PointAnswer second;
    for (;;) {
        second = askPoint(host, &first.point, "\nSpecify second point of mirror line: ");
        if (second.kind != PointAnswer::Kind::Point)
            return;
        // Only x and y are compared, since the line needs a direction in plan: (2,3,0) and (2,3,5)
        // count as the same point and the second is asked for again.
        if (second.point.x != first.point.x || second.point.y != first.point.y)
            break;
        host.transcript().write("\nThe mirror line needs two different points.");
    }
    bool eraseSource = false;
    for (;;) {
        const Reply reply = host.commandLine().ask("\nErase source objects? [Yes/No] <N>: ");
        if (!reply.isText())
            return;
        // Enter stands for No; an empty result from matchKeyword means the text fitted neither
        // word.
        const std::string keyword = reply.text.empty() ? "No" : matchKeyword(reply.text, {"Yes", "No"});
        if (!keyword.empty()) {
            eraseSource = keyword == "Yes";
            break;
        }
        host.transcript().write("\nInvalid option keyword.");
    }
    // The answers are in UCS, so both are brought to world coordinates before the mirror is made.
    const db::Transform mirror =
        db::Transform::mirroring(host.prompts().toWorld(first.point), host.prompts().toWorld(second.point));
    // Yes erases nothing: the originals themselves are carried across the line. No leaves them and
    // carries copies instead.
    sayRefused(host, eraseSource ? placeEntities(*chosen, mirror) : placeCopies(*chosen, mirror), "mirrored");
}

}  // namespace wb::editor
