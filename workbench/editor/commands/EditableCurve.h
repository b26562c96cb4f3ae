// The curve of an entity OFFSET, TRIM and EXTEND change, taken as one polyline of the geometry
// model so that each command works alike on all of them: a LINE is one straight segment, an ARC
// one counter-clockwise arc, a CIRCLE a closed path of two half circles, an LWPOLYLINE itself.
// What the command makes of the path is put back into the entity; a circle that is no longer
// whole becomes an ARC in its place.
#pragma once
#include <optional>

#include "host/dbid.h"
#include "workbench/geom/Polyline.h"

class AcDbEntity;

namespace wb::editor {

struct EditableCurve {
    enum class Kind { Line, Arc, Circle, Polyline };
    Kind kind = Kind::Line;
    geom::Polyline path;
};

// None for an entity of another type.
std::optional<EditableCurve> editableCurveOf(const AcDbEntity& entity);

// Gives the entity `id` (of the kind read) the path; its id, or that of the ARC that replaced it.
// The null id when it could not be changed.
AcDbObjectId putPath(AcDbObjectId id, EditableCurve::Kind kind, const geom::Polyline& path);

// A copy of `source` beside it, with the path.
AcDbObjectId appendWithPath(AcDbObjectId source, EditableCurve::Kind kind, const geom::Polyline& path);

}  // namespace wb::editor
