// A point prompt that also takes the command's option keywords ("Specify next point or
// [Close/Undo]: "). Points are typed or clicked in the current UCS; with a base point and
// ORTHOMODE on, the point is brought onto the axis through the base point it lies closer to,
// unless it is an object snap's point. An object snap mode typed at the prompt ("end", "mid",
// "int", …; "non" for none) asks "of" and snaps the next point with it; the running snaps are
// shown and taken by the window (typed coordinates are taken as typed).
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

// The running object snap modes: OSMODE's, unless F3 has suspended them.
int runningSnapModes(Host& host);
// The point of these snap modes that the aperture (APERTURE pixels) finds at a UCS point of the
// current space; `base` is where perpendiculars are drawn from.
std::optional<AcGePoint3d> snapAt(Host& host, const AcGePoint3d& ucs, int modes, const AcGePoint3d* base);

PointAnswer askPoint(Host& host, const AcGePoint3d* base, const std::string& prompt,
                     std::initializer_list<const char*> keywords = {});

}  // namespace wb::editor
