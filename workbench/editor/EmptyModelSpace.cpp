/*
 * Builds a one-line note for a drawing whose model space has no live entity. One pass over the
 * block table gathers the paper space blocks that hold objects and the named blocks; layouts are
 * reported in preference to blocks, and with neither there is no note.
 */
#include "workbench/editor/EmptyModelSpace.h"

#include <algorithm>
#include <cctype>

#include "host/dbsymtb.h"
#include "workbench/db/DatabaseImpl.h"

namespace wb::editor {
namespace {

std::size_t liveEntities(const db::DatabaseImpl& db, AcDbObjectId block)
{
    const std::vector<AcDbObjectId>& all = db.entitiesOf(block);
    // Erased entities can still be in the list, so its size would not tell whether the block is
    // empty.
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](AcDbObjectId id) { return !db.isErased(id); }));
}

bool isPaperSpace(const std::string& name)
{
    static const std::string prefix = "*paper_space";
    if (name.size() < prefix.size())
        return false;
    // Case is ignored and what follows the prefix is not looked at, so *PAPER_SPACE and
    // *Paper_Space0 both match.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i])
            return false;
    return true;
}

std::string listed(const std::vector<std::string>& names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : ", ") + names[i];
    return out;
}

}  // namespace

std::optional<std::string> emptyModelSpaceNote(const db::DatabaseImpl& db)
{
    if (liveEntities(db, db.modelSpace()) > 0)
        return std::nullopt;
    std::vector<std::string> layouts, blocks;
    for (AcDbObjectId id : db.recordsOf(db.blockTable())) {
        const auto* record = AcDbBlockTableRecord::cast(db.peek(id));
        std::string name;
        if (!record || db.isErased(id) || id == db.modelSpace() || record->getName(name) != Acad::eOk)
            continue;
        const std::size_t count = liveEntities(db, id);
        if (isPaperSpace(name)) {
            if (count > 0)
                layouts.push_back(name + " (" + std::to_string(count) + (count == 1 ? " object)" : " objects)"));
        } else if (!name.empty() && name.front() != '*') {
            // Names that start with an asterisk belong to anonymous blocks, such as *D3, and are
            // left out.
            blocks.push_back(name);
        }
    }
    // With one object in one layout this reads: Model space is empty; layouts: *Paper_Space (1
    // object).
    if (!layouts.empty())
        return "Model space is empty; layouts: " + listed(layouts) + ".";
    if (!blocks.empty())
        return "Model space is empty; blocks: " + listed(blocks) + ".";
    return std::nullopt;
}

}  // namespace wb::editor
