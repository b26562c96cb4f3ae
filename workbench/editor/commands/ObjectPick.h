// One object picked at a prompt that also takes the command's options ("Select object to offset
// or [Exit/Undo] <Exit>: "): a point picks the entity of the current space under the pick box;
// what lies on a locked layer is refused, saying so.
#pragma once
#include <initializer_list>
#include <string>

#include "host/dbid.h"
#include "host/gept3d.h"

namespace wb::editor {

class Host;

struct ObjectAnswer {
    enum class Kind { Picked, Keyword, Enter, Cancel };
    Kind kind = Kind::Cancel;
    AcDbObjectId entity;  // the entity of the space, for Picked
    AcGePoint3d point;    // where it was picked, UCS
    std::string keyword;  // as spelled in the list, for Keyword
};

ObjectAnswer pickObject(Host& host, const std::string& prompt, std::initializer_list<const char*> keywords = {});

}  // namespace wb::editor
