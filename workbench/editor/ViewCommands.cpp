// REGEN and ZOOM.
#include <algorithm>

#include "host/adsdef.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/DrawingView.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/HostCommands.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/Picking.h"
#include "workbench/editor/PointInput.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/View.h"

namespace wb::editor {
namespace {

// TILEMODE 0 means a layout is active, so paper space is measured; any other value selects model
// space.
AcDbObjectId currentSpace(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    return host.variables().integer("TILEMODE") == 0 ? db.paperSpace() : db.modelSpace();
}

// Prompted points are in the UCS while the view is kept in world coordinates, so they are
// converted before use; the view is flat and z is dropped.
Vec2 worldOf(Host& host, const AcGePoint3d& ucs)
{
    const AcGePoint3d w = host.prompts().toWorld(ucs);
    return {w.x, w.y};
}

// The drawing's limits, the sheet a new metric drawing has.
Box limits(Host& host)
{
    const db::HeaderVars& header = wb::db::impl(host.drawing()).header();
    // The defaults apply when the header has no limits of its own, so a box comes back either way.
    const AcGePoint3d lo = header.pointOr("LIMMIN", AcGePoint3d(0.0, 0.0, 0.0));
    const AcGePoint3d hi = header.pointOr("LIMMAX", AcGePoint3d(420.0, 297.0, 0.0));
    return {{lo.x, lo.y}, {hi.x, hi.y}};
}

// Has no value when the space yields no box; ZOOM then falls back on the limits.
std::optional<Box> extents(Host& host)
{
    return extentsOf(wb::db::impl(host.drawing()), currentSpace(host));
}

// The first corner is either prompted for or typed straight at the ZOOM prompt. It also serves as
// the base point for the second, and giving up there leaves the view alone.
void zoomWindow(Host& host, const AcGePoint3d& first)
{
    AcGePoint3d second;
    if (host.prompts().getPoint(&first, "\nSpecify opposite corner: ", second) == RTNORM)
        host.view().showWindow(worldOf(host, first), worldOf(host, second));
}

void zoomCenter(Host& host)
{
    AcGePoint3d center;
    if (host.prompts().getPoint(nullptr, "\nSpecify center point: ", center) != RTNORM)
        return;
    View& view = host.view();
    const std::string current = formatReal(view.current().height, host.variables().integer("LUNITS"),
                                           host.variables().integer("LUPREC"), 0);
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter magnification or height <" + current + ">: ");
        if (!reply.isText())
            return;
        // Enter keeps this height, so the view only moves to the new centre.
        double height = view.current().height;
        if (!reply.text.empty()) {
            const bool times = reply.text.back() == 'x' || reply.text.back() == 'X';
            const auto value = parseReal(times ? reply.text.substr(0, reply.text.size() - 1) : reply.text);
            // The value may become a divisor below, so zero is turned down along with negatives
            // and text that is no number.
            if (!value || *value <= 0.0) {
                host.transcript().write("\nRequires a positive number.");
                continue;
            }
            // From a height of 297, "2x" gives 148.5, twice the magnification, while a plain "2"
            // sets the height to 2 units.
            height = times ? view.current().height / *value : *value;
        }
        view.show({worldOf(host, center), height});
        return;
    }
}

}  // namespace

void regenCommand(Host& host)
{
    // The list of modified objects is taken and dropped, because the display is told of a full
    // regeneration instead of being flushed object by object, as undo does.
    wb::db::impl(host.drawing()).takeModified();
    host.display().regenerated();
    host.transcript().write(host.variables().integer("TILEMODE") == 0 ? "\nRegenerating layout."
                                                                        : "\nRegenerating model.");
}

void zoomCommand(Host& host)
{
    View& view = host.view();
    // An answer is tried as a keyword, then as a point, then as a scale factor; only when all
    // three fail is it refused and the question repeated.
    for (;;) {
        const Reply reply = host.commandLine().ask(
            "\nSpecify corner of window, enter a scale factor (nX or nXP), or\n"
            "[All/Center/Extents/Previous/Window] <real time>: ");
        // Enter or a non-text reply leaves the view and its history untouched.
        if (!reply.isText() || reply.text.empty())
            return;
        const std::string keyword = matchKeyword(reply.text, {"All", "Center", "Extents", "Previous", "Window"});
        if (keyword == "Window") {
            AcGePoint3d first;
            if (host.prompts().getPoint(nullptr, "\nSpecify first corner: ", first) == RTNORM)
                zoomWindow(host, first);
            return;
        }
        if (keyword == "Previous") {
            // On success the view has already been restored by the call, so only an empty history
            // needs a message.
            if (!view.previous())
                host.transcript().write("\nNo previous view saved.");
            return;
        }
        if (keyword == "Extents" || keyword == "All") {
            std::optional<Box> box = extents(host);
            // All shows the drawing and its limits together: objects covering 500 by 100 from the
            // origin, with limits of 420 by 297, give a 500 by 297 box. Extents turns to the
            // limits only when there is nothing to measure.
            if (keyword == "All" || !box) {
                const Box sheet = limits(host);
                if (!box)
                    box = sheet;
                // Has no effect when the box is already the sheet.
                box->add(sheet.min);
                box->add(sheet.max);
            }
            view.show(viewOfBox(view, *box));
            return;
        }
        if (keyword == "Center") {
            zoomCenter(host);
            return;
        }
        // A typed point is taken as the first window corner, with LASTPOINT passed as the
        // reference point.
        if (const auto point = parsePoint(reply.text, host.variables().point("LASTPOINT"))) {
            zoomWindow(host, *point);
            return;
        }
        // A scale factor: n of the limits, nX of the current view.
        const bool times = reply.text.back() == 'x' || reply.text.back() == 'X';
        const auto factor = parseReal(times ? reply.text.substr(0, reply.text.size() - 1) : reply.text);
        if (factor && *factor > 0.0) {
            const Box sheet = limits(host);
            // "2x" halves the current height; a plain "2" halves the height that fits the limits,
            // however far the view is zoomed now.
            const double base = times ? view.current().height : heightFitting(view, sheet);
            // The centre stays put and only the height changes. Factors below 1 zoom out: "0.5x"
            // doubles the height.
            view.show({view.current().center, base / *factor});
            return;
        }
        host.transcript().write("\nPoint or option keyword required.");
    }
}

}  // namespace wb::editor
