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

// Without a colour of its own a layer is drawn in white (7).
int colourOf(std::int64_t signedColour) {
    const std::int64_t magnitude = std::llabs(signedColour);
    return magnitude >= 1 && magnitude <= 255 ? static_cast<int>(magnitude) : static_cast<int>(kDefaultColour);
}

LayerState stateOf(const Document& doc, const Record& r, const TextCodec& codec) {
    const std::int64_t colour = valueOr(doc, findTag(doc, r, 62), kDefaultColour);
    const std::int64_t flags = valueOr(doc, findTag(doc, r, 70), 0);
    LayerState state;
    state.off = colour < 0;
    state.locked = (flags & kLocked) != 0;
    state.frozen = (flags & kFrozen) != 0;
    state.colour = colourOf(colour);
    if (auto linetype = findTag(doc, r, 6)) state.linetype = codec.decode(doc.value(*linetype));
    return state;
}

std::int64_t signedColour(int colour, bool off) { return off ? -colour : colour; }

std::int64_t withBit(std::int64_t flags, std::int64_t bit, bool set) { return set ? (flags | bit) : (flags & ~bit); }

void rewrite(const Document& doc, DocumentEdit& edit, const LayerRecord& layer, const LayerState& now,
             const TextCodec& codec) {
    Record r = doc.record(layer.record);
    auto colourTag = findTag(doc, r, 62);
    auto flagsTag = findTag(doc, r, 70);
    auto linetypeTag = findTag(doc, r, 6);
    const std::int64_t flags = valueOr(doc, flagsTag, 0);
    const std::int64_t newFlags = withBit(withBit(flags, kLocked, now.locked), kFrozen, now.frozen);
    TagIndex missingAt = endOfSubclass(doc, r, "AcDbLayerTableRecord");
    std::vector<NewTag> missing;
    if (newFlags != flags) {
        if (flagsTag) edit.setInteger(*flagsTag, newFlags);
        else missing.push_back({70, std::to_string(newFlags)});
    }
    if (now.off != layer.state.off || now.colour != layer.state.colour) {
        const std::int64_t colour = signedColour(now.colour, now.off);
        if (colourTag) edit.setInteger(*colourTag, colour);
        else missing.push_back({62, std::to_string(colour)});
    }
    if (now.linetype != layer.state.linetype) {
        if (linetypeTag) edit.setValue(*linetypeTag, codec.encode(now.linetype));
        else missing.push_back({6, codec.encode(now.linetype)});
    }
    if (!missing.empty()) edit.insertBefore(missingAt, missing);
}

std::vector<NewTag> newLayerTags(const std::string& name, const LayerState& state, const std::string& owner,
                                 const NewRecordStyle& style, const std::string& handle) {
    std::vector<NewTag> tags{{0, "LAYER"}};
    if (style.handles) tags.push_back({5, handle});
    if (style.subclassMarkers) {
        tags.push_back({330, owner});
        tags.push_back({100, "AcDbSymbolTableRecord"});
        tags.push_back({100, "AcDbLayerTableRecord"});
    }
    tags.push_back({2, style.codec.encode(name)});
    tags.push_back({70, std::to_string(withBit(withBit(0, kLocked, state.locked), kFrozen, state.frozen))});
    tags.push_back({62, std::to_string(signedColour(state.colour, state.off))});
    tags.push_back({6, style.codec.encode(state.linetype)});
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
        out.push_back({k, codec.decode(doc.value(*name)), stateOf(doc, r, codec)});
    }
    return out;
}

std::vector<std::string> linetypeNames(const Document& doc, const TextCodec& codec) {
    std::vector<std::string> out;
    auto table = findTable(doc, "LTYPE");
    if (!table) return out;
    for (std::size_t k = table->table + 1; k < table->endtab; ++k) {
        if (doc.recordType(k) != "LTYPE") continue;
        auto name = findTag(doc, doc.record(k), 2);
        if (!name) continue;
        std::string utf8 = codec.decode(doc.value(*name));
        if (!wb::db::sameSymbolName(utf8, "ByBlock") && !wb::db::sameSymbolName(utf8, "ByLayer")) out.push_back(utf8);
    }
    return out;
}

bool writeLayerStates(const Document& doc, DocumentEdit& edit, const wb::db::LayerStates& layers,
                      const NewRecordStyle& style, const std::function<std::string()>& freshHandle) {
    auto inFile = layerRecords(doc, style.codec);
    std::vector<std::pair<std::string, LayerState>> needRecords;
    for (const auto& [name, state] : layers.all()) {
        bool found = false;
        for (const LayerRecord& layer : inFile) found = found || wb::db::sameSymbolName(layer.name, name);
        if (!found) needRecords.emplace_back(name, state);
    }
    auto table = findTable(doc, "LAYER");
    if (!needRecords.empty() && !table) return false;
    for (const LayerRecord& layer : inFile) {
        const LayerState now = layers.get(layer.name);
        if (!(now == layer.state)) rewrite(doc, edit, layer, now, style.codec);
    }
    if (needRecords.empty()) return true;
    std::string owner(handleOf(doc, doc.record(table->table)));
    for (const auto& [name, state] : needRecords)
        edit.insertBefore(doc.record(table->endtab).begin, newLayerTags(name, state, owner, style, freshHandle()));
    adjustTableCount(doc, edit, table->table, static_cast<int>(needRecords.size()));
    return true;
}

}  // namespace wb::dxf
