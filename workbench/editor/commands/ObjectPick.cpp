/*
 * Reads one answer and sorts it into an ObjectAnswer, trying it as Enter, then as a keyword, then
 * as a point to pick at. An answer that fits none of these, hits nothing or hits a locked layer is
 * explained and asked again. So the caller only sees a result it can act on, or a cancel.
 */
#include "workbench/editor/commands/ObjectPick.h"

#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {

ObjectAnswer pickObject(Host& host, const std::string& prompt, std::initializer_list<const char*> keywords)
{
    for (;;) {
        const Reply reply = host.commandLine().ask(prompt);
        // A default ObjectAnswer is a Cancel.
        if (!reply.isText())
            return {};
        if (reply.text.empty())
            return {ObjectAnswer::Kind::Enter, {}, {}, {}};
        // Keywords come before points, so text that matches an option is not read as a coordinate.
        if (keywords.size() > 0)
            if (std::string keyword = matchKeyword(reply.text, keywords); !keyword.empty())
                return {ObjectAnswer::Kind::Keyword, {}, {}, std::move(keyword)};
        const std::optional<AcGePoint3d> at = parseTypedPoint(host, reply.text);
        if (!at) {
            host.transcript().write("\nExpects a point or an option keyword.");
            continue;
        }
        const std::optional<Pick> pick = host.prompts().pickAtUcsPoint(*at);
        if (!pick) {
            host.transcript().write("\nNo object found there.");
            continue;
        }
        const db::DatabaseImpl& db = db::impl(host.drawing());
        const auto* entity = AcDbEntity::cast(db.peek(pick->selectable));
        // A pick that is not an entity skips this test and is still returned, so callers cast the
        // result themselves.
        if (entity && db.layers().get(db::Access::layer(*entity)).locked) {
            host.transcript().write("\nThe object is on a locked layer.");
            continue;
        }
        return {ObjectAnswer::Kind::Picked, pick->selectable, *at, {}};
    }
}

}  // namespace wb::editor
