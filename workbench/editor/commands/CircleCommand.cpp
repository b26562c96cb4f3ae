// CIRCLE: by centre and radius (or diameter), by the two ends of a diameter (2P), or through
// three points (3P). Points are in the UCS; the circle is drawn in the current space.
#include <cmath>

#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DistancePrompt.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/geom/Curve.h"

namespace wb::editor {
namespace {

// Converts the centre with toWorld at the last moment, so callers pass it in the UCS just as it
// was prompted. The new entity belongs to appendToCurrentSpace from here on, even when appending
// fails.
void drawCircle(Host& host, const AcGePoint3d& ucsCenter, double radius)
{
    appendToCurrentSpace(host, new AcDbCircle(host.prompts().toWorld(ucsCenter), radius));
}

// The first point is asked once; only the second is asked again when it coincides with the first.
// Any answer that is not a point ends the command with nothing drawn.
void byTwoPoints(Host& host)
{
    const PointAnswer first = askPoint(host, nullptr, "\nSpecify first end point of circle's diameter: ");
    if (first.kind != PointAnswer::Kind::Point)
        return;
    for (;;) {
        const PointAnswer second = askPoint(host, &first.point, "\nSpecify second end point of circle's diameter: ");
        if (second.kind != PointAnswer::Kind::Point)
            return;
        // Half the distance in the UCS plane, z left out: ends (0,0) and (6,8) are 10 apart,
        // giving radius 5 and centre (3,4).
        const double radius = std::hypot(second.point.x - first.point.x, second.point.y - first.point.y) / 2.0;
        if (radius > 0.0) {
            // The centre takes its elevation from the first point, whatever z the second one has.
            const AcGePoint3d center((first.point.x + second.point.x) / 2.0, (first.point.y + second.point.y) / 2.0,
                                     first.point.z);
            drawCircle(host, center, radius);
            return;
        }
        host.transcript().write("\nThe two end points must differ.");
    }
}

// Keeps the first two points fixed and repeats only the third prompt until a circle fits or the
// user answers with something other than a point.
void byThreePoints(Host& host)
{
    const PointAnswer a = askPoint(host, nullptr, "\nSpecify first point on circle: ");
    if (a.kind != PointAnswer::Kind::Point)
        return;
    const PointAnswer b = askPoint(host, &a.point, "\nSpecify second point on circle: ");
    if (b.kind != PointAnswer::Kind::Point)
        return;
    for (;;) {
        const PointAnswer c = askPoint(host, &b.point, "\nSpecify third point on circle: ");
        if (c.kind != PointAnswer::Kind::Point)
            return;
        // An empty result doubles as the collinearity test, so centre and radius are read only
        // when they exist.
        if (const auto circle = geom::circleThrough({a.point.x, a.point.y}, {b.point.x, b.point.y},
                                                    {c.point.x, c.point.y})) {
            drawCircle(host, AcGePoint3d(circle->center.x, circle->center.y, a.point.z), circle->radius);
            return;
        }
        host.transcript().write("\nThe three points lie on one line: no circle passes through them.");
    }
}

}  // namespace

void circleCommand(Host& host)
{
    const PointAnswer start = askPoint(host, nullptr, "\nSpecify center point for circle or [3P/2P]: ", {"3P", "2P"});
    // Only two keywords are offered, so whatever is not 2P must be 3P.
    if (start.kind == PointAnswer::Kind::Keyword)
        return start.keyword == "2P" ? byTwoPoints(host) : byThreePoints(host);
    if (start.kind != PointAnswer::Kind::Point)
        return;
    // askDistance has already refused zero and negative values, so the radius needs no check here.
    const MeasureAnswer radius = askDistance(host, start.point, "\nSpecify radius of circle or [Diameter]: ", {"Diameter"});
    if (radius.kind == MeasureAnswer::Kind::Value)
        return drawCircle(host, start.point, radius.value);
    if (radius.kind != MeasureAnswer::Kind::Keyword)
        return;
    // Reached only through the Diameter keyword, the sole one offered. A typed 10 draws radius 5.
    const MeasureAnswer diameter = askDistance(host, start.point, "\nSpecify diameter of circle: ");
    if (diameter.kind == MeasureAnswer::Kind::Value)
        drawCircle(host, start.point, diameter.value / 2.0);
}

}  // namespace wb::editor
