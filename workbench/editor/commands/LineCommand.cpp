// LINE: segments from point to point until Enter or Escape (the segments drawn stay), Undo takes
// the last segment back, Close joins the last point to the first once there are two segments.
#include <vector>

#include "workbench/db/Entities.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"

namespace wb::editor {
namespace {

AcDbObjectId drawSegment(Host& host, const AcGePoint3d& from, const AcGePoint3d& to)
{
    return appendToCurrentSpace(host, new AcDbLine(host.prompts().toWorld(from), host.prompts().toWorld(to)));
}

}  // namespace

void lineCommand(Host& host)
{
    PointAnswer first = askPoint(host, nullptr, "\nSpecify first point: ");
    if (first.kind != PointAnswer::Kind::Point)
        return;
    std::vector<AcGePoint3d> points{first.point};
    std::vector<AcDbObjectId> segments;
    for (;;) {
        const bool mayClose = segments.size() >= 2;
        const PointAnswer next =
            mayClose ? askPoint(host, &points.back(), "\nSpecify next point or [Close/Undo]: ", {"Close", "Undo"})
                     : askPoint(host, &points.back(), "\nSpecify next point or [Undo]: ", {"Undo"});
        if (next.kind == PointAnswer::Kind::Point) {
            if (next.point == points.back())
                continue;
            const AcDbObjectId segment = drawSegment(host, points.back(), next.point);
            if (segment.isNull())
                return;
            segments.push_back(segment);
            points.push_back(next.point);
        } else if (next.kind == PointAnswer::Kind::Keyword && next.keyword == "Undo") {
            if (segments.empty()) {
                host.transcript().write("\nAll segments already undone.");
                continue;
            }
            takeBack(segments.back());
            segments.pop_back();
            points.pop_back();
        } else if (next.kind == PointAnswer::Kind::Keyword) {
            drawSegment(host, points.back(), points.front());
            return;
        } else {
            return;
        }
    }
}

}  // namespace wb::editor
