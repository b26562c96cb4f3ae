// RECTANG: a closed lightweight polyline of four vertices from two opposite corners, or from a
// length and a width placed in the quadrant of the other corner's point; Width sets the
// polyline's constant width. Corners are in the UCS, the sides along its axes.
#include <cmath>
#include <optional>

#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/NumberPrompt.h"

namespace wb::editor {
namespace {

void drawRectangle(Host& host, const AcGePoint3d& a, const AcGePoint3d& c, double width)
{
    auto* rectangle = new AcDbPolyline;
    AcDbPolyline::Fields& f = rectangle->raw();
    f.flags = 1;
    f.constantWidth = width;
    // The corners go round the outline, each sharing one coordinate with the next. Listing the two
    // given corners one after the other would make the sides cross. From (0, 0) and (4, 3) the
    // order is (0, 0), (4, 0), (4, 3), (0, 3).
    const AcGePoint3d corners[] = {a, {c.x, a.y, a.z}, c, {a.x, c.y, a.z}};
    for (const AcGePoint3d& corner : corners) {
        const AcGePoint3d world = host.prompts().toWorld(corner);
        // The width is given to each vertex as well as to the constant width, so the two agree;
        // the bulge of 0 keeps the sides straight.
        f.vertices.push_back({AcGePoint3d(world.x, world.y, 0.0), width, width, 0.0, 0});
    }
    // The vertices have no height of their own, so the first corner's world z stands for the whole
    // rectangle.
    f.elevation = host.prompts().toWorld(a).z;
    appendToCurrentSpace(host, rectangle);
}

// Asks until the answer is zero or more, turning negatives away here; nothing is returned when the
// prompt is cancelled.
std::optional<double> askWidth(Host& host, double current)
{
    for (;;) {
        const std::optional<double> width =
            askReal(host, "\nSpecify line width for rectangles <" + shownReal(host, current) + ">: ", current,
                    NumberRange::Any);
        if (!width || *width >= 0.0)
            return width;
        host.transcript().write("\nValue must be positive or zero.");
    }
}

}  // namespace

void rectangCommand(Host& host)
{
    double width = 0.0;
    AcGePoint3d first;
    // Width leads back to this prompt, so it can be changed repeatedly before the first corner;
    // the last value given counts and is the next default.
    for (;;) {
        const PointAnswer answer = askPoint(host, nullptr, "\nSpecify first corner point or [Width]: ", {"Width"});
        if (answer.kind == PointAnswer::Kind::Point) {
            first = answer.point;
            break;
        }
        if (answer.kind != PointAnswer::Kind::Keyword)
            return;
        const std::optional<double> asked = askWidth(host, width);
        if (!asked)
            return;
        width = *asked;
    }
    // Empty until Dimensions has been answered. Choosing it again replaces both values.
    std::optional<std::pair<double, double>> size;
    for (;;) {
        const PointAnswer other =
            askPoint(host, &first, "\nSpecify other corner point or [Dimensions]: ", {"Dimensions"});
        if (other.kind == PointAnswer::Kind::Keyword) {
            const std::optional<double> length =
                askReal(host, "\nSpecify length for rectangles <" + shownReal(host, 10.0) + ">: ", 10.0, NumberRange::Positive);
            if (!length)
                return;
            const std::optional<double> across =
                askReal(host, "\nSpecify width for rectangles <" + shownReal(host, 10.0) + ">: ", 10.0, NumberRange::Positive);
            if (!across)
                return;
            size = {*length, *across};
            // The size alone does not place the rectangle, so the other corner is asked for again.
            continue;
        }
        if (other.kind != PointAnswer::Kind::Point)
            return;
        AcGePoint3d corner = other.point;
        if (size) {
            // The point only says in which quadrant of the first corner the rectangle lies.
            corner.x = first.x + std::copysign(size->first, other.point.x - first.x);
            corner.y = first.y + std::copysign(size->second, other.point.y - first.y);
        }
        // Equal x or equal y would flatten the rectangle to a line, so the other corner is asked
        // for again and a size already given is kept.
        if (corner.x != first.x && corner.y != first.y) {
            drawRectangle(host, first, corner, width);
            return;
        }
        host.transcript().write("\nThe corners must differ in both directions.");
    }
}

}  // namespace wb::editor
