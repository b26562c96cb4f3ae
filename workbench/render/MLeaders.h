// A MULTILEADER as read from its record, in the form a viewer draws: each leader line from its
// arrowhead through its vertices to the landing point, the dogleg from there, the arrowheads'
// size, and its content: an MTEXT (contents, location, height, style, attachment, width and
// direction of its context data) or a block placed by its position, scale and rotation.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/dbmain.h"
#include "workbench/geom/Vector.h"
#include "workbench/render/Colour.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct MLeaderText {
    std::string contents;  // UTF-8, with MTEXT format codes
    geom::Vec2 location;   // of the attachment point
    double height = 0.0;   // as drawn (the leader's scale applied)
    double width = 0.0;    // reference width; 0: no wrapping
    double rotation = 0.0; // radians, from the text's direction
    int attachment = 1;    // 1 top left, 2 top centre, 3 top right
    double lineSpacingFactor = 1.0;
    AcDbObjectId style;    // null: the current style
    std::optional<Colour> colour;  // none: the leader's own
};

struct MLeaderBlock {
    AcDbObjectId block;
    geom::Vec2 position, scale{1.0, 1.0};
    double rotation = 0.0;  // radians
    std::optional<Colour> colour;  // none: the leader's own
};

struct MLeader {
    std::vector<std::vector<geom::Vec2>> lines;  // each from the arrowhead's tip
    double arrowSize = 0.0;                       // drawing units
    std::optional<MLeaderText> text;
    std::optional<MLeaderBlock> block;
};

// None for an entity that is no MULTILEADER read from a file, or one with neither leader lines
// nor content.
std::optional<MLeader> mleaderOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
