// What MOVE, COPY, ROTATE, SCALE and MIRROR do to each entity of the selection: carried through a
// placement, or a copy of it appended and carried. An entity the database keeps only as read
// (ForeignEntity) cannot follow; the command says how many, naming their types.
#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/dbid.h"
#include "host/gept3d.h"
#include "workbench/db/Transform.h"
#include "workbench/editor/commands/DistancePrompt.h"

namespace wb::editor {

class Host;

struct Placed {
    std::vector<AcDbObjectId> entities;  // the ones placed (for copies: the copies)
    std::size_t refused = 0;
    std::set<std::string> refusedTypes;
};

// Each entity carried through `t` (opened for write; its state goes into the undo record).
Placed placeEntities(const std::vector<AcDbObjectId>& ids, const db::Transform& t);
// A copy of each entity, beside it, carried through `t`; what cannot be carried is not copied.
Placed placeCopies(const std::vector<AcDbObjectId>& ids, const db::Transform& t);

// "2 not rotated: HATCH cannot be rotated (kept as the file has it)." — nothing when all went.
void sayRefused(Host& host, const Placed& placed, const std::string& participle);

struct SelectionAtBase {
    std::vector<AcDbObjectId> ids;
    AcGePoint3d base;  // UCS
};
// "Select objects:", then "Specify base point: "; nothing when cancelled or nothing was chosen.
std::optional<SelectionAtBase> selectWithBasePoint(Host& host);

// ROTATE's and SCALE's last answer: `ask` until it gives a value (Enter gives `onEnter`, or is
// asked again without one); Copy, said with `copyNote`, places copies instead. Then the selection
// (or its copies) goes through the transform `placement` makes of the value.
void placeByMeasure(Host& host, const SelectionAtBase& chosen, const std::function<MeasureAnswer()>& ask,
                    std::optional<double> onEnter, const std::string& copyNote,
                    const std::function<db::Transform(double)>& placement, const std::string& participle);

}  // namespace wb::editor
