// What a drawing holds when its model space is empty, so that a blank view says why: the paper
// space layouts with objects, and the named blocks defined.
#pragma once
#include <optional>
#include <string>

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

// None while model space holds a live object. Layouts are named by their blocks (*Paper_Space,
// *Paper_Space0…) with the number of their objects.
std::optional<std::string> emptyModelSpaceNote(const db::DatabaseImpl& db);

}  // namespace wb::editor
