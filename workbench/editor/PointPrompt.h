// A point prompt that also takes the command's option keywords ("Specify next point or
// [Close/Undo]: "). Points are typed or clicked in the current UCS; with a base point and
// ORTHOMODE on, the point is brought onto the axis through the base point it lies closer to.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "host/gept3d.h"

namespace wb::editor {

class Host;

struct PointAnswer {
    enum class Kind { Point, Keyword, Enter, Cancel };
    Kind kind = Kind::Cancel;
    AcGePoint3d point;    // UCS, for Point
    std::string keyword;  // as spelled in the list, for Keyword
};

// A point typed at a prompt that takes other answers too; it becomes LASTPOINT.
std::optional<AcGePoint3d> parseTypedPoint(Host& host, const std::string& text);

PointAnswer askPoint(Host& host, const AcGePoint3d* base, const std::string& prompt,
                     std::initializer_list<const char*> keywords = {});

}  // namespace wb::editor
