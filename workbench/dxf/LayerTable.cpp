#include "workbench/dxf/LayerTable.h"

#include <cstdlib>

#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/SymbolTables.h"

namespace wb::dxf {

using wb::db::LayerState;

namespace {

constexpr std::int64_t kFrozen = 1;
constexpr std::int64_t kLocked = 4;
constexpr std::int64_t kDefaultColour = 7;

std::int64_t valueOr(const Document& doc, std::optional<TagIndex> tag, std::int64_t fallback) {
    return tag ? doc.integer(*tag).value_or(fallback) : fallback;
}

LayerState stateOf(std::int64_t colour, std::int64_t flags) {
    return {colour < 0 || (flags & kFrozen) != 0, (flags & kLocked) != 0};
}

// A colour of the layer's own (absolute value) with the sign that says on or off.
std::int64_t signedColour(std::int64_t colour, bool off) {
    std::int64_t magnitude = std::llabs(colour);
    if (magnitude == 0) magnitude = kDefaultColour;
    return off ? -magnitude : magnitude;
}

void rewrite(const Document& doc, DocumentEdit& edit, const LayerRecord& layer, LayerState now) {
    Record r = doc.record(layer.record);
    auto colourTag = findTag(doc, r, 62);
    auto flagsTag = findTag(doc, r, 70);
    std::int64_t colour = valueOr(doc, colourTag, kDefaultColour);
    std::int64_t flags = valueOr(doc, flagsTag, 0);
    std::int64_t newFlags = now.locked ? (flags | kLocked) : (flags & ~kLocked);
    std::int64_t newColour = colour;
    if (now.off != layer.state.off) {
        newColour = signedColour(colour, now.off);
        // Turning a frozen layer on thaws it: otherwise it would still not be drawn.
        if (!now.off) newFlags &= ~kFrozen;
    }
    TagIndex missingAt = endOfSubclass(doc, r, "AcDbLayerTableRecord");
    std::vector<NewTag> missing;
    if (newFlags != flags) {
        if (flagsTag) edit.setInteger(*flagsTag, newFlags);
        else missing.push_back({70, std::to_string(newFlags)});
    }
    if (newColour != colour) {
        if (colourTag) edit.setInteger(*colourTag, newColour);
        else missing.push_back({62, std::to_string(newColour)});
    }
    if (!missing.empty()) edit.insertBefore(missingAt, missing);
}

std::vector<NewTag> newLayerTags(const std::string& name, LayerState state, const std::string& owner,
                                 const NewRecordStyle& style, const std::string& handle) {
    std::vector<NewTag> tags{{0, "LAYER"}};
    if (style.handles) tags.push_back({5, handle});
    if (style.subclassMarkers) {
        tags.push_back({330, owner});
        tags.push_back({100, "AcDbSymbolTableRecord"});
        tags.push_back({100, "AcDbLayerTableRecord"});
    }
    tags.push_back({2, style.codec.encode(name)});
    tags.push_back({70, std::to_string(state.locked ? kLocked : 0)});
    tags.push_back({62, std::to_string(signedColour(kDefaultColour, state.off))});
    tags.push_back({6, "Continuous"});
    return tags;
}

}  // namespace

std::vector<LayerRecord> layerRecords(const Document& doc, const TextCodec& codec) {
    std::vector<LayerRecord> out;
    auto table = findTable(doc, "LAYER");
    if (!table) return out;
    for (std::size_t k = table->table + 1; k < table->endtab; ++k) {
        if (doc.recordType(k) != "LAYER") continue;
        Record r = doc.record(k);
        auto name = findTag(doc, r, 2);
        if (!name) continue;
        out.push_back({k, codec.decode(doc.value(*name)),
                       stateOf(valueOr(doc, findTag(doc, r, 62), kDefaultColour), valueOr(doc, findTag(doc, r, 70), 0))});
    }
    return out;
}

bool writeLayerStates(const Document& doc, DocumentEdit& edit, const wb::db::LayerStates& layers,
                      const NewRecordStyle& style, const std::function<std::string()>& freshHandle) {
    auto inFile = layerRecords(doc, style.codec);
    std::vector<std::pair<std::string, LayerState>> needRecords;
    for (const auto& [name, state] : layers.all()) {
        if (!state.off && !state.locked) continue;
        bool found = false;
        for (const LayerRecord& layer : inFile) found = found || wb::db::sameSymbolName(layer.name, name);
        if (!found) needRecords.emplace_back(name, state);
    }
    auto table = findTable(doc, "LAYER");
    if (!needRecords.empty() && !table) return false;
    for (const LayerRecord& layer : inFile) {
        LayerState now = layers.get(layer.name);
        if (now.off != layer.state.off || now.locked != layer.state.locked) rewrite(doc, edit, layer, now);
    }
    if (needRecords.empty()) return true;
    std::string owner(handleOf(doc, doc.record(table->table)));
    for (const auto& [name, state] : needRecords)
        edit.insertBefore(doc.record(table->endtab).begin, newLayerTags(name, state, owner, style, freshHandle()));
    adjustTableCount(doc, edit, table->table, static_cast<int>(needRecords.size()));
    return true;
}

}  // namespace wb::dxf
