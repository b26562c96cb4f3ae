// CHPROP: the layer, colour, linetype or lineweight of the selection, one property an answer
// until Enter. The value shown in brackets is the selection's when it is the same throughout;
// Enter keeps what each entity has.
#include <algorithm>
#include <functional>
#include <optional>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/EntityProperties.h"
#include "workbench/editor/commands/LayerNames.h"
#include "workbench/editor/commands/ObjectSelection.h"

namespace wb::editor {
namespace {

// The selection's value as text when every entity has the same one.
std::optional<std::string> common(Host& host, const std::vector<AcDbObjectId>& ids,
                                  const std::function<std::string(const EntityProperties&)>& shown)
{
    // Stays empty when no id leads to an entity, so the prompt then shows no brackets, just as for
    // mixed values.
    std::optional<std::string> value;
    for (AcDbObjectId id : ids)
        if (const auto* entity = AcDbEntity::cast(wb::db::impl(host.drawing()).peek(id))) {
            // Values are compared in the form shown to the user, so the result can go straight
            // into the prompt.
            const std::string text = shown(propertiesOf(*entity));
            // One difference settles it: with layers "0", "0" and "Walls" the third entity ends
            // the search with nothing.
            if (value && *value != text)
                return std::nullopt;
            value = text;
        }
    return value;
}

// Asks until `read` takes the answer; nothing on Escape or on Enter.
template <typename T>
std::optional<T> askValue(Host& host, const std::string& question, const std::optional<std::string>& current,
                          const std::function<std::optional<T>(const std::string&)>& read,
                          const std::function<std::string(const std::string&)>& refusal)
{
    // Leaving without a value is not an error here: the caller stores the empty result in the
    // change, where it stands for a property that is not to be altered.
    for (;;) {
        // Layer and linetype names may contain spaces, so only Enter ends the answer.
        const Reply reply = host.commandLine().ask(question + (current ? " <" + *current + ">" : "") + ": ",
                                                   Terminator::EnterOnly);
        if (!reply.isText() || reply.text.empty())
            return std::nullopt;
        if (std::optional<T> value = read(reply.text))
            return value;
        // The refusal receives the answer as typed, which lets it quote the name that was not
        // found.
        host.transcript().write("\n" + refusal(reply.text));
    }
}

// Returns the name as the drawing spells it, not as it was typed, so entities are given the
// existing spelling. An unknown name gives nothing and is asked for again; no layer is created.
std::optional<std::string> knownLayer(Host& host, const std::string& name)
{
    for (const std::string& layer : knownLayers(wb::db::impl(host.drawing())))
        if (db::sameSymbolName(layer, name))
            return layer;
    return std::nullopt;
}

std::optional<std::string> loadedLinetype(Host& host, const std::string& name)
{
    // These two stand for inheritance rather than for a linetype of the drawing, so they are
    // matched first and accepted whether or not the drawing's list has them.
    for (const char* special : {"ByLayer", "ByBlock"})
        if (db::sameSymbolName(name, special))
            return std::string(special);
    for (const std::string& linetype : wb::db::impl(host.drawing()).linetypes())
        if (db::sameSymbolName(linetype, name))
            return linetype;
    return std::nullopt;
}

}  // namespace

void chpropCommand(Host& host)
{
    // The selection is made once and serves every property changed until the command ends. A
    // cancelled or empty one ends it before any question.
    const auto chosen = selectObjects(host);
    if (!chosen || chosen->empty())
        return;
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter property to change [Color/LAyer/LType/LWeight]: ");
        if (!reply.isText() || reply.text.empty())
            return;
        // The result is compared with the list's own spelling, so the capitals in the tests below
        // must match those in the list.
        const std::string keyword = matchKeyword(reply.text, {"Color", "LAyer", "LType", "LWeight"});
        // Made afresh on each pass, so that a property answered earlier is not applied again with
        // the next one; a pass fills in at most one field.
        PropertyChange change;
        if (keyword == "Color") {
            // The common value is worked out again for each question, so it reflects changes made
            // earlier in the same command.
            change.colour = askValue<int>(host, "\nEnter new color", common(host, *chosen, [](const EntityProperties& p) {
                return colourText(p.colour);
            }), entityColourFromAnswer, [](const std::string&) {
                return std::string("Requires an integer between 1 and 255, BYLAYER, BYBLOCK or a color name.");
            });
        } else if (keyword == "LAyer") {
            // The two lambdas that capture by reference are called only while askValue runs, so
            // what they refer to outlives them.
            change.layer = askValue<std::string>(
                host, "\nEnter new layer name",
                common(host, *chosen, [](const EntityProperties& p) { return p.layer; }),
                [&](const std::string& name) { return knownLayer(host, name); },
                [](const std::string& name) { return "Cannot find layer \"" + name + "\"."; });
        } else if (keyword == "LType") {
            // Only ByLayer, ByBlock and linetypes already in the drawing are accepted; nothing is
            // loaded from here.
            change.linetype = askValue<std::string>(
                host, "\nEnter new linetype name",
                common(host, *chosen, [](const EntityProperties& p) { return p.linetype; }),
                [&](const std::string& name) { return loadedLinetype(host, name); },
                [](const std::string& name) {
                    return "Linetype " + name + " not found.  Use the LINETYPE command to load it.";
                });
        } else if (keyword == "LWeight") {
            // The text form is used both ways: lineWeightText makes the value shown in brackets,
            // and lineWeightFromAnswer reads the reply.
            change.lineWeight = askValue<int>(
                host, "\nEnter new lineweight",
                common(host, *chosen, [](const EntityProperties& p) { return lineWeightText(p.lineWeight); }),
                lineWeightFromAnswer, [](const std::string&) {
                    return std::string("Requires ByLayer, ByBlock, Default or a lineweight from 0 to 2.11 mm.");
                });
        } else {
            host.transcript().write("\nInvalid option keyword.");
            // Goes back to the property question before the selection is touched.
            continue;
        }
        // An entity that refuses the change is counted and the rest are still tried, so a
        // selection can end up partly changed. With five entities of which two refuse, three are
        // changed and the message says 2.
        std::size_t refused = 0;
        for (AcDbObjectId id : *chosen)
            if (!changeProperties(id, change))
                ++refused;
        if (refused > 0)
            host.transcript().write("\n" + std::to_string(refused) + " could not be changed.");
    }
}

}  // namespace wb::editor
