// LAYER: makes layers and the current layer, turns them on and off, freezes and thaws, locks and
// unlocks them, gives them a colour and a linetype, and lists them (?). Layers are named in a
// comma-separated list, * for all. A layer is known when an entity of the drawing is on it, it
// is layer 0, or the drawing's layer table has it. Every change is part of the command's undo step.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/LayerColours.h"
#include "workbench/editor/commands/LayerNames.h"

namespace wb::editor {
namespace {

const char* const OPTIONS = "\nEnter an option [?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock]: ";
const std::initializer_list<const char*> KEYWORDS = {"Make", "Set", "New", "ON", "OFF", "Color", "Ltype",
                                                     "Freeze", "Thaw", "LOck", "Unlock"};

std::string currentLayer(Host& host)
{
    const std::optional<VarValue> name = host.variables().get("CLAYER");
    return name && std::holds_alternative<std::string>(*name) ? std::get<std::string>(*name) : std::string("0");
}

void listLayers(Host& host)
{
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const std::string current = currentLayer(host);
    std::string lines = "Layer name                      State              Color   Linetype\n";
    for (const std::string& name : knownLayers(db)) {
        const db::LayerState state = db.layers().get(name);
        std::string line = name;
        line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
        std::string flags = std::string(state.off ? "Off" : "On") + (state.frozen ? " Frozen" : "") +
                            (state.locked ? " Locked" : "") + (db::sameSymbolName(name, current) ? " Current" : "");
        flags.resize(std::max<std::size_t>(flags.size() + 1, 19), ' ');
        std::string colour = colourName(state.colour);
        colour.resize(std::max<std::size_t>(colour.size() + 1, 8), ' ');
        lines += line + flags + colour + state.linetype + "\n";
    }
    lines += "\nCurrent layer:  \"" + current + "\"\n";
    host.transcript().block(lines);
}

// Changes every layer of `list` the drawing knows with `change`; `refuse` may keep one as it is
// (and says why). The names it cannot find are said.
template <typename Change, typename Refuse>
void changeLayers(Host& host, const std::string& list, Change change, Refuse refuse)
{
    db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const std::vector<std::string> known = knownLayers(db);
    for (const QString& part : QString::fromStdString(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::string wanted = part.trimmed().toStdString();
        bool found = false;
        for (const std::string& name : known) {
            if (wanted != "*" && !db::sameSymbolName(name, wanted))
                continue;
            found = true;
            if (refuse(name))
                continue;
            db::LayerState state = db.layers().get(name);
            change(state);
            db.undo().recordLayers(db.layers());
            db.layers().set(name, state);
            db.touch();
        }
        if (!found)
            host.transcript().write("\nCannot find layer \"" + wanted + "\".");
    }
}

template <typename Change>
void changeLayers(Host& host, const std::string& list, Change change)
{
    changeLayers(host, list, change, [](const std::string&) { return false; });
}

std::optional<std::string> askList(Host& host, const std::string& question)
{
    const Reply names = host.commandLine().ask(question, Terminator::EnterOnly);
    if (!names.isText())
        return std::nullopt;
    return names.text;
}

// A new layer (on, colour 7, Continuous) unless the drawing knows it; its name as the drawing has it.
std::optional<std::string> makeLayer(Host& host, const std::string& name)
{
    if (!isValidLayerName(name)) {
        host.transcript().write("\nInvalid layer name.");
        return std::nullopt;
    }
    db::DatabaseImpl& db = wb::db::impl(host.drawing());
    for (const std::string& known : knownLayers(db))
        if (db::sameSymbolName(known, name))
            return known;
    db.undo().recordLayers(db.layers());
    db.layers().set(name, db::LayerState{});
    db.touch();
    return name;
}

void setCurrent(Host& host, const std::string& name)
{
    if (const auto refused = host.variables().set("CLAYER", name))
        host.transcript().write("\n" + *refused);
}

// Returns false when the command ends (Escape).
bool runOption(Host& host, const std::string& keyword)
{
    const std::string current = currentLayer(host);
    if (keyword == "Make") {
        const Reply reply = host.commandLine().ask(
            "\nEnter name for new layer (becomes the current layer) <" + current + ">: ", Terminator::EnterOnly);
        if (!reply.isText())
            return false;
        if (const auto made = makeLayer(host, reply.text.empty() ? current : reply.text))
            setCurrent(host, *made);
    } else if (keyword == "Set") {
        const auto name = askList(host, "\nEnter layer name to make current: ");
        if (!name)
            return false;
        if (!name->empty())
            setCurrent(host, *name);
    } else if (keyword == "New") {
        const auto list = askList(host, "\nEnter name list for new layer(s): ");
        if (!list)
            return false;
        for (const QString& part : QString::fromStdString(*list).split(QLatin1Char(','), Qt::SkipEmptyParts))
            makeLayer(host, part.trimmed().toStdString());
    } else if (keyword == "Color") {
        std::optional<int> colour;
        while (!colour) {
            const Reply reply = host.commandLine().ask("\nEnter color name or number (1-255): ");
            if (!reply.isText() || reply.text.empty())
                return reply.isText();
            colour = colourFromAnswer(reply.text);
            if (!colour)
                host.transcript().write("\nRequires an integer between 1 and 255 or a color name.");
        }
        const auto list = askList(host, "\nEnter name list of layer(s) for color " + colourDescription(*colour) + " <" +
                                            current + ">: ");
        if (!list)
            return false;
        changeLayers(host, list->empty() ? current : *list, [&](db::LayerState& s) { s.colour = *colour; });
    } else if (keyword == "Ltype") {
        const std::vector<std::string>& loaded = wb::db::impl(host.drawing()).linetypes();
        std::string linetype;
        while (linetype.empty()) {
            const Reply reply = host.commandLine().ask("\nEnter a loaded linetype name or [?] <Continuous>: ",
                                                       Terminator::EnterOnly);
            if (!reply.isText())
                return false;
            if (reply.text == "?") {
                std::string lines = "Loaded linetypes:\n";
                for (const std::string& name : loaded)
                    lines += name + "\n";
                host.transcript().block(lines);
                continue;
            }
            const std::string wanted = reply.text.empty() ? "Continuous" : reply.text;
            const auto found = std::find_if(loaded.begin(), loaded.end(),
                                            [&](const std::string& name) { return db::sameSymbolName(name, wanted); });
            if (found == loaded.end())
                host.transcript().write("\nLinetype " + wanted + " not found.  Use the LINETYPE command to load it.");
            else
                linetype = *found;
        }
        const auto list = askList(host, "\nEnter name list of layer(s) for linetype \"" + linetype + "\" <" + current +
                                            ">: ");
        if (!list)
            return false;
        changeLayers(host, list->empty() ? current : *list, [&](db::LayerState& s) { s.linetype = linetype; });
    } else if (keyword == "Freeze") {
        const auto list = askList(host, "\nEnter name list of layer(s) to freeze: ");
        if (!list)
            return false;
        changeLayers(host, *list, [](db::LayerState& s) { s.frozen = true; }, [&](const std::string& name) {
            if (!db::sameSymbolName(name, current))
                return false;
            host.transcript().write("\nCannot freeze layer \"" + name + "\".  It is the CURRENT layer.");
            return true;
        });
    } else {
        struct Switch {
            const char* keyword;
            const char* question;
            void (*apply)(db::LayerState&);
        };
        static const Switch SWITCHES[] = {
            {"ON", "\nEnter name list of layer(s) to turn on: ", [](db::LayerState& s) { s.off = false; }},
            {"OFF", "\nEnter name list of layer(s) to turn off: ", [](db::LayerState& s) { s.off = true; }},
            {"Thaw", "\nEnter name list of layer(s) to thaw: ", [](db::LayerState& s) { s.frozen = false; }},
            {"LOck", "\nEnter name list of layer(s) to lock: ", [](db::LayerState& s) { s.locked = true; }},
            {"Unlock", "\nEnter name list of layer(s) to unlock: ", [](db::LayerState& s) { s.locked = false; }},
        };
        for (const Switch& s : SWITCHES)
            if (keyword == s.keyword) {
                const auto list = askList(host, s.question);
                if (!list)
                    return false;
                changeLayers(host, *list, s.apply);
            }
    }
    return true;
}

}  // namespace

void layerCommand(Host& host)
{
    host.transcript().write("\nCurrent layer:  \"" + currentLayer(host) + "\"");
    for (;;) {
        const Reply reply = host.commandLine().ask(OPTIONS);
        if (!reply.isText() || reply.text.empty())
            return;
        if (reply.text == "?") {
            listLayers(host);
            continue;
        }
        const std::string keyword = matchKeyword(reply.text, KEYWORDS);
        if (keyword.empty()) {
            host.transcript().write("\nInvalid option keyword.");
            continue;
        }
        if (!runOption(host, keyword))
            return;
    }
}

}  // namespace wb::editor
