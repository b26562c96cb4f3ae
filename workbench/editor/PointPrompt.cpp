#include "workbench/editor/PointPrompt.h"

#include <cmath>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/ObjectSnaps.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

namespace wb::editor {
namespace {

// A snapped click is written to the twelfth decimal: found again within a thousandth of a pixel.
constexpr double EXACT_PIXELS = 1e-3;

}  // namespace

std::optional<AcGePoint3d> parseTypedPoint(Host& host, const std::string& text)
{
    const std::optional<AcGePoint3d> point = parsePoint(text, host.variables().point("LASTPOINT"));
    if (point)
        host.variables().put("LASTPOINT", *point);
    return point;
}

int runningSnapModes(Host& host)
{
    const int modes = host.variables().integer("OSMODE");
    return (modes & snap::SUSPENDED) != 0 ? 0 : modes & snap::ALL;
}

std::optional<AcGePoint3d> snapAt(Host& host, const AcGePoint3d& ucs, int modes, const AcGePoint3d* base)
{
    const Prompts& prompts = host.prompts();
    const AcGePoint3d world = prompts.toWorld(ucs);
    SnapQuery query{{world.x, world.y}, host.variables().integer("APERTURE") * host.view().pixelSize(), modes, {}};
    if (base) {
        const AcGePoint3d from = prompts.toWorld(*base);
        query.from = Vec2{from.x, from.y};
    }
    const std::optional<Snap> found = findSnap(wb::db::impl(host.drawing()), prompts.space(), query);
    if (!found)
        return std::nullopt;
    return prompts.toUcs(AcGePoint3d(found->at.x, found->at.y, world.z));
}

namespace {

// Whether a point is one the running snaps give exactly there (the window's snapped click):
// ORTHO leaves it where it is.
bool isRunningSnapPoint(Host& host, const AcGePoint3d& ucs, const AcGePoint3d* base)
{
    const int modes = runningSnapModes(host);
    if (modes == 0)
        return false;
    const Prompts& prompts = host.prompts();
    const AcGePoint3d world = prompts.toWorld(ucs);
    SnapQuery query{{world.x, world.y}, host.view().pixelSize() * EXACT_PIXELS, modes, {}};
    if (base) {
        const AcGePoint3d from = prompts.toWorld(*base);
        query.from = Vec2{from.x, from.y};
    }
    return findSnap(wb::db::impl(host.drawing()), prompts.space(), query).has_value();
}

}  // namespace

PointAnswer askPoint(Host& host, const AcGePoint3d* base, const std::string& prompt,
                     std::initializer_list<const char*> keywords)
{
    SystemVariables& variables = host.variables();
    bool snapsTyped = false;  // modes typed for this one point, which then hold instead of the running ones
    int typedSnaps = 0;
    for (;;) {
        const Reply reply = host.commandLine().ask(snapsTyped ? "\nof " : prompt, Terminator::SpaceOrEnter,
                                                   base ? std::optional<AcGePoint3d>(*base) : std::nullopt,
                                                   snapsTyped ? typedSnaps : Prompt::RUNNING_SNAPS);
        if (!reply.isText())
            return {};
        if (reply.text.empty()) {
            if (snapsTyped) {
                snapsTyped = false;
                continue;
            }
            return {PointAnswer::Kind::Enter, {}, {}};
        }
        if (keywords.size() > 0 && !snapsTyped) {
            if (std::string keyword = matchKeyword(reply.text, keywords); !keyword.empty())
                return {PointAnswer::Kind::Keyword, {}, std::move(keyword)};
        }
        if (const std::optional<int> modes = parseSnapModes(reply.text); modes && !snapsTyped) {
            snapsTyped = true;
            typedSnaps = *modes;
            continue;
        }
        std::optional<AcGePoint3d> point = parsePoint(reply.text, variables.point("LASTPOINT"));
        if (!point) {
            host.transcript().write(snapsTyped ? "\nPoint required." : "\nPoint or option keyword required.");
            continue;
        }
        if (snapsTyped && typedSnaps != 0) {
            const std::optional<AcGePoint3d> snapped = snapAt(host, *point, typedSnaps, base);
            if (!snapped) {
                host.transcript().write("\nNo " + snapModeNames(typedSnaps) + " found for specified point.");
                snapsTyped = false;
                continue;
            }
            point = snapped;
        } else if (base && variables.integer("ORTHOMODE") == 1 && !isRunningSnapPoint(host, *point, base)) {
            if (std::fabs(point->x - base->x) >= std::fabs(point->y - base->y))
                point->y = base->y;
            else
                point->x = base->x;
        }
        variables.put("LASTPOINT", *point);
        return {PointAnswer::Kind::Point, *point, {}};
    }
}

}  // namespace wb::editor
