// The layers a drawing knows: layer 0, those of its layer table, and those only entities name;
// and what a new layer's name may be.
#pragma once
#include <string>
#include <vector>

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

// Each once without regard to case, as first spelled: 0, the table's, then the entities'.
std::vector<std::string> knownLayers(const db::DatabaseImpl& db);
// Not empty, no character a symbol table name may not hold, no space at either end.
bool isValidLayerName(const std::string& name);

}  // namespace wb::editor
