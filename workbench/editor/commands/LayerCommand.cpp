// LAYER: turns layers on and off, locks and unlocks them, and lists them (?). Layers are named in
// a comma-separated list, * for all. A layer is known when an entity of the drawing is on it, it
// is layer 0, or its state was set before.
#include <QString>
#include <QStringList>
#include <set>

#include "host/dbmain.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Keywords.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"

namespace wb::editor {
namespace {

struct Change {
    const char* keyword;
    const char* question;
    void (*apply)(db::LayerState&);
};

const Change CHANGES[] = {
    {"ON", "\nEnter name list of layer(s) to turn on: ", [](db::LayerState& s) { s.off = false; }},
    {"OFF", "\nEnter name list of layer(s) to turn off: ", [](db::LayerState& s) { s.off = true; }},
    {"LOck", "\nEnter name list of layer(s) to lock: ", [](db::LayerState& s) { s.locked = true; }},
    {"Unlock", "\nEnter name list of layer(s) to unlock: ", [](db::LayerState& s) { s.locked = false; }},
};

// Layer names as first spelled, each once without regard to case.
std::vector<std::string> knownLayers(const db::DatabaseImpl& db)
{
    std::vector<std::string> names{"0"};
    const auto addName = [&](const std::string& name) {
        for (const std::string& known : names)
            if (db::sameSymbolName(known, name))
                return;
        names.push_back(name);
    };
    for (AcDbObjectId block : db.recordsOf(db.blockTable()))
        for (AcDbObjectId id : db.entitiesOf(block))
            if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id))
                addName(db::Access::layer(*entity));
    for (const auto& [name, state] : db.layers().all())
        addName(name);
    return names;
}

void listLayers(Host& host)
{
    const db::DatabaseImpl& db = host.drawing().impl();
    std::string lines = "Layer name                      State\n";
    for (const std::string& name : knownLayers(db)) {
        const db::LayerState state = db.layers().get(name);
        std::string padded = name;
        padded.resize(std::max<std::size_t>(padded.size() + 1, 32), ' ');
        lines += padded + (state.off ? "Off" : "On") + (state.locked ? " Locked" : "") + "\n";
    }
    host.transcript().block(lines);
}

void applyChange(Host& host, const Change& change, const std::string& list)
{
    db::DatabaseImpl& db = host.drawing().impl();
    const std::vector<std::string> known = knownLayers(db);
    for (const QString& part : QString::fromStdString(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::string wanted = part.trimmed().toStdString();
        bool found = false;
        for (const std::string& name : known) {
            if (wanted != "*" && !db::sameSymbolName(name, wanted))
                continue;
            db::LayerState state = db.layers().get(name);
            change.apply(state);
            db.layers().set(name, state);
            found = true;
        }
        if (!found)
            host.transcript().write("\nCannot find layer \"" + wanted + "\".");
        else
            db.touch();
    }
}

}  // namespace

void layerCommand(Host& host)
{
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter an option [?/ON/OFF/LOck/Unlock]: ");
        if (!reply.isText() || reply.text.empty())
            return;
        if (reply.text == "?") {
            listLayers(host);
            continue;
        }
        const std::string keyword = matchKeyword(reply.text, {"ON", "OFF", "LOck", "Unlock"});
        const Change* change = nullptr;
        for (const Change& c : CHANGES)
            if (keyword == c.keyword)
                change = &c;
        if (!change) {
            host.transcript().write("\nInvalid option keyword.");
            continue;
        }
        const Reply names = host.commandLine().ask(change->question, Terminator::EnterOnly);
        if (!names.isText())
            return;
        if (!names.text.empty())
            applyChange(host, *change, names.text);
    }
}

}  // namespace wb::editor
