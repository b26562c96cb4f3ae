// A paper-space VIEWPORT as read from its record: where it stands on the sheet, what of model
// space it shows (the view's target, its centre and height in display coordinates, its twist)
// and through what (its rectangle, or the entity that clips it), and the layers frozen in it.
// Viewports written without their view in the record (R12 to R14) carry it in their "MVIEW"
// extended data.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/dbmain.h"
#include "workbench/geom/Affine.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::render {

struct Viewport {
    geom::Vec2 centre;   // on the sheet
    double width = 0.0, height = 0.0;
    int id = 0;          // 1: the layout's own view of the sheet, which shows no model space
    bool on = true;
    geom::Vec2 viewTarget;  // in model space, what display coordinates are measured from
    geom::Vec2 viewCentre;  // in display coordinates: from the target, turned by the twist
    double viewHeight = 0.0;
    double twist = 0.0;     // radians: the view turns model space counter-clockwise by it
    bool topView = true;    // looking down on the XY plane; other views are not drawn
    std::optional<AcDbObjectId> clip;      // the entity that clips the view, when clipping is on
    std::vector<std::string> frozenLayers;  // UTF-8

    // Model space → the sheet: turned by the twist about the target, the view's centre onto the
    // viewport's, its height onto the viewport's.
    geom::Affine2 modelToSheet() const;
    // Whether it shows model space at all.
    bool showsModel() const
    {
        return on && id != 1 && topView && width > 0.0 && height > 0.0 && viewHeight > 0.0;
    }
};

// None for an entity that is no VIEWPORT read from a file.
std::optional<Viewport> viewportOf(const wb::db::DatabaseImpl& db, const AcDbEntity& entity);

}  // namespace wb::render
