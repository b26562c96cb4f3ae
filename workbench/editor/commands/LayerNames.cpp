#include "workbench/editor/commands/LayerNames.h"

#include <unordered_set>

#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"

namespace wb::editor {

std::vector<std::string> knownLayers(const db::DatabaseImpl& db)
{
    std::vector<std::string> names{"0"};
    // Spellings already decided: entity after entity names the same few layers, and only a
    // spelling not met before needs comparing without regard to case.
    std::unordered_set<std::string> met;
    const auto addName = [&](const std::string& name) {
        if (met.count(name))
            return;
        met.insert(name);
        for (const std::string& known : names)
            if (db::sameSymbolName(known, name))
                return;
        names.push_back(name);
    };
    for (const auto& [name, state] : db.layers().all())
        addName(name);
    for (AcDbObjectId block : db.recordsOf(db.blockTable()))
        for (AcDbObjectId id : db.entitiesOf(block))
            if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id))
                addName(db::Access::layer(*entity));
    return names;
}

bool isValidLayerName(const std::string& name)
{
    return !name.empty() && name.find_first_of("<>/\\\":;?*|,=`") == std::string::npos && name.front() != ' ' &&
           name.back() != ' ';
}

}  // namespace wb::editor
