// ARC: through three points (start, second, end), or by start, centre and end, or by centre,
// start and end; an arc given by its centre runs counter-clockwise from the start to the
// direction of the end point. Points are in the UCS.
#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/geom/Curve.h"

namespace wb::editor {
namespace {

double angleAt(const AcGePoint3d& center, const AcGePoint3d& p) { return std::atan2(p.y - center.y, p.x - center.x); }

void drawArc(Host& host, const AcGePoint3d& ucsCenter, double radius, double start, double end)
{
    appendToCurrentSpace(host, new AcDbArc(host.prompts().toWorld(ucsCenter), radius, start, end));
}

// Counter-clockwise from `start` to the direction of `end`.
void byCenter(Host& host, const AcGePoint3d& center, const AcGePoint3d& start)
{
    const double radius = std::hypot(start.x - center.x, start.y - center.y);
    if (!(radius > 0.0)) {
        host.transcript().write("\nThe start point lies on the center: no arc.");
        return;
    }
    const PointAnswer end = askPoint(host, &center, "\nSpecify end point of arc: ");
    if (end.kind == PointAnswer::Kind::Point)
        drawArc(host, center, radius, angleAt(center, start), angleAt(center, end.point));
}

void byThreePoints(Host& host, const AcGePoint3d& start, const AcGePoint3d& second)
{
    for (;;) {
        const PointAnswer end = askPoint(host, &second, "\nSpecify end point of arc: ");
        if (end.kind != PointAnswer::Kind::Point)
            return;
        const auto circle = geom::circleThrough({start.x, start.y}, {second.x, second.y}, {end.point.x, end.point.y});
        if (!circle) {
            host.transcript().write("\nThe three points lie on one line: no arc passes through them.");
            continue;
        }
        const AcGePoint3d center(circle->center.x, circle->center.y, start.z);
        // The arc is kept counter-clockwise: when the second point is passed clockwise, the
        // end point is where it starts.
        const bool counterClockwise = geom::cross(geom::Vec2{second.x - start.x, second.y - start.y},
                                                  geom::Vec2{end.point.x - second.x, end.point.y - second.y}) > 0.0;
        const double from = angleAt(center, counterClockwise ? start : end.point);
        const double to = angleAt(center, counterClockwise ? end.point : start);
        drawArc(host, center, circle->radius, from, to);
        return;
    }
}

}  // namespace

void arcCommand(Host& host)
{
    const PointAnswer first = askPoint(host, nullptr, "\nSpecify start point of arc or [Center]: ", {"Center"});
    if (first.kind == PointAnswer::Kind::Keyword) {
        const PointAnswer center = askPoint(host, nullptr, "\nSpecify center point of arc: ");
        if (center.kind != PointAnswer::Kind::Point)
            return;
        const PointAnswer start = askPoint(host, &center.point, "\nSpecify start point of arc: ");
        if (start.kind == PointAnswer::Kind::Point)
            byCenter(host, center.point, start.point);
        return;
    }
    if (first.kind != PointAnswer::Kind::Point)
        return;
    const PointAnswer second =
        askPoint(host, &first.point, "\nSpecify second point of arc or [Center]: ", {"Center"});
    if (second.kind == PointAnswer::Kind::Keyword) {
        const PointAnswer center = askPoint(host, &first.point, "\nSpecify center point of arc: ");
        if (center.kind == PointAnswer::Kind::Point)
            byCenter(host, center.point, first.point);
        return;
    }
    if (second.kind == PointAnswer::Kind::Point)
        byThreePoints(host, first.point, second.point);
}

}  // namespace wb::editor
