// TEXT: one line of text at a start point, with its height (unless the style fixes one) and
// rotation; Style makes another text style current first. The height used becomes TEXTSIZE.
#include <numbers>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PointPrompt.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/CurrentSpace.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/NumberPrompt.h"
#include "workbench/editor/commands/TextStyleName.h"

namespace wb::editor {
namespace {

// The rotation is typed in degrees, but the text entity is given radians: 90 becomes about 1.571.
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

AcDbObjectId currentStyle(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    return db.findRecord(db.textStyleTable(), currentTextStyleName(host));
}

// The height a style fixes for its texts, 0 when each text has its own.
double fixedHeight(Host& host, AcDbObjectId style)
{
    const auto* record = AcDbTextStyleTableRecord::cast(wb::db::impl(host.drawing()).peek(style));
    // A style that cannot be read counts as fixing no height, so the user is asked for one.
    return record ? record->textSize() : 0.0;
}

// Changes TEXTSTYLE only when a style is found; a cancel, an empty reply or an unknown name leaves
// the current one, and textCommand() goes back to its start point prompt.
void chooseStyle(Host& host)
{
    const Reply reply = host.commandLine().ask("\nEnter style name <" + currentTextStyleName(host) + ">: ");
    if (!reply.isText() || reply.text.empty())
        return;
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const AcDbObjectId found = db.findRecord(db.textStyleTable(), reply.text);
    // A lookup may still lead to an erased record, which must not become current.
    if (found.isNull() || db.isErased(found)) {
        host.transcript().write("\nCannot find text style \"" + reply.text + "\".");
        return;
    }
    // The name is taken from the record rather than from the reply, so TEXTSTYLE holds the table's
    // own spelling.
    host.variables().set("TEXTSTYLE", db::Access::name(*AcDbTextStyleTableRecord::cast(db.peek(found))));
}

}  // namespace

void textCommand(Host& host)
{
    PointAnswer start;
    for (;;) {
        // Shown again on each round, so that a style just chosen appears before the start point is
        // asked for.
        host.transcript().write("\nCurrent text style:  \"" + currentTextStyleName(host) + "\"  Text height:  " +
                                shownReal(host, host.variables().real("TEXTSIZE")));
        start = askPoint(host, nullptr, "\nSpecify start point of text or [Style]: ", {"Style"});
        if (start.kind != PointAnswer::Kind::Keyword)
            break;
        chooseStyle(host);
    }
    if (start.kind != PointAnswer::Kind::Point)
        return;
    // Read only after the loop, since Style may have changed the current style in it.
    const AcDbObjectId style = currentStyle(host);
    double height = fixedHeight(host, style);
    // A style with a fixed height of 2.5 skips this question and its texts are 2.5 high; with 0
    // the height is asked for and TEXTSIZE is the default.
    if (height <= 0.0) {
        const double size = host.variables().real("TEXTSIZE");
        const auto asked = askReal(host, "\nSpecify height <" + shownReal(host, size) + ">: ", size, NumberRange::Positive);
        if (!asked)
            return;
        height = *asked;
    }
    const auto degrees = askReal(host, "\nSpecify rotation angle of text <0>: ", 0.0, NumberRange::Any);
    if (!degrees)
        return;
    const Reply text = host.commandLine().ask("\nEnter text: ", Terminator::EnterOnly);
    // An empty text would leave an entity with nothing to see, so none is made.
    if (!text.isText() || text.text.empty())
        return;
    auto* entity = new AcDbText(host.prompts().toWorld(start.point), db::utf8ToCp1251(text.text).c_str(), style, height,
                                *degrees * RADIANS_PER_DEGREE);
    // A null id means that the text did not get into the drawing, and TEXTSIZE must then stay as
    // it was.
    if (appendToCurrentSpace(host, entity).isNull())
        return;
    // A height that came from the style is not stored, so TEXTSIZE keeps the last height used with
    // a style that leaves it open.
    if (fixedHeight(host, style) <= 0.0)
        host.variables().set("TEXTSIZE", height);
}

}  // namespace wb::editor
