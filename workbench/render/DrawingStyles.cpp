#include "workbench/render/DrawingStyles.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/SymbolTables.h"

namespace wb::render {

namespace {

using wb::dxf::Document;
using wb::dxf::Record;
using wb::dxf::TagIndex;

// Names are looked up once for every entity drawn: ASCII ones, nearly all, are folded in place.
std::string folded(const std::string& utf8)
{
    std::string out = utf8;
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromStdString(utf8).toCaseFolded().toStdString();
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool isByLayer(const std::string& foldedName) { return foldedName.empty() || foldedName == "bylayer"; }

// A true colour (group 420) packs 0xRRGGBB into the low bytes of an integer.
std::uint32_t trueColour(std::int64_t value) { return static_cast<std::uint32_t>(value) & 0xFFFFFFu; }

// Programs write colour 7 with its true colour white (or black) beside it; drawn as that, it would
// vanish on a sheet of the same colour, so it stays colour 7, which follows the background.
void settle(Colour& colour)
{
    if (colour.aci == Colour::FOREGROUND && colour.rgb && (*colour.rgb == 0xFFFFFFu || *colour.rgb == 0u))
        colour.rgb.reset();
}

// Calls `visit(code, tag)` for the tags of the entity's common part (the AcDbEntity subclass, or
// the whole record of an R12 file), outside {...} groups.
template <typename Visit>
void commonTags(const Document& doc, const Record& record, Visit visit)
{
    const Record own = wb::dxf::ownData(doc, record);
    bool inGroup = false;
    bool sawSubclass = false;
    for (TagIndex i = own.begin + 1; i < own.end; ++i) {
        const int code = doc.code(i);
        if (code == 102) {
            inGroup = !doc.value(i).empty() && doc.value(i).front() == '{';
            continue;
        }
        if (inGroup)
            continue;
        if (code == 100) {
            if (sawSubclass && doc.value(i) != "AcDbEntity")
                return;
            sawSubclass = true;
            continue;
        }
        visit(code, i);
    }
}

std::optional<double> headerReal(const Document& doc, std::string_view name)
{
    const auto tag = doc.headerValue(name);
    return tag ? doc.real(*tag) : std::nullopt;
}

std::optional<std::int64_t> headerInteger(const Document& doc, std::string_view name)
{
    const auto tag = doc.headerValue(name);
    return tag ? doc.integer(*tag) : std::nullopt;
}

}  // namespace

DrawingStyles::DrawingStyles(const AcDbDatabase& drawing) : m_drawing(drawing)
{
    readTables();
    takeLayerStates();
}

void DrawingStyles::readTables()
{
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(wb::db::impl(m_drawing));
    if (!source)
        return;
    const Document& doc = source->document;
    if (const auto ltscale = headerReal(doc, "$LTSCALE"); ltscale && *ltscale > 0.0 && std::isfinite(*ltscale))
        m_ltscale = *ltscale;
    if (const auto lwdefault = headerInteger(doc, "$LWDEFAULT"); lwdefault && *lwdefault >= 0 && *lwdefault <= 211)
        m_defaultLineweight = static_cast<int>(*lwdefault);
    m_lineweightsShown = headerInteger(doc, "$LWDISPLAY").value_or(0) != 0;
    m_sheetScalesLinetypes = headerInteger(doc, "$PSLTSCALE").value_or(1) != 0;
    m_pointMode = static_cast<int>(headerInteger(doc, "$PDMODE").value_or(0));
    const double size = headerReal(doc, "$PDSIZE").value_or(0.0);
    if (size > 0.0 && std::isfinite(size)) {
        m_pointSize = size;
    } else {
        const auto low = doc.headerValues("$EXTMIN"), high = doc.headerValues("$EXTMAX");
        const auto heightOf = [&]() -> std::optional<double> {
            if (!low || !high || high->first + 1 >= high->second || low->first + 1 >= low->second)
                return std::nullopt;
            const auto top = doc.real(high->first + 1), bottom = doc.real(low->first + 1);
            if (!top || !bottom || !(*top > *bottom) || !std::isfinite(*top - *bottom))
                return std::nullopt;
            return *top - *bottom;
        };
        const double share = size < 0.0 && std::isfinite(size) ? -size / 100.0 : 0.05;
        m_pointSize = heightOf().value_or(20.0) * share;
    }

    if (const auto table = wb::dxf::findTable(doc, "LTYPE"))
        for (std::size_t k = table->table + 1; k < table->endtab; ++k) {
            if (doc.recordType(k) != "LTYPE")
                continue;
            const Record r = doc.record(k);
            const auto name = wb::dxf::findTag(doc, r, 2);
            if (!name)
                continue;
            auto pattern = std::make_shared<LinePattern>();
            for (TagIndex i : wb::dxf::findTags(doc, r, 49))
                if (const auto length = doc.real(i); length && std::isfinite(*length)) {
                    pattern->elements.push_back(*length);
                    pattern->length += std::fabs(*length);
                }
            // A pattern without gaps, or one too short to repeat, is drawn continuous.
            bool hasGap = false;
            for (double element : pattern->elements)
                hasGap = hasGap || element < 0.0;
            if (hasGap && pattern->length > 0.0)
                m_patterns.emplace(folded(source->codec.decode(doc.value(*name))), std::move(pattern));
        }

    if (const auto table = wb::dxf::findTable(doc, "LAYER"))
        for (std::size_t k = table->table + 1; k < table->endtab; ++k) {
            if (doc.recordType(k) != "LAYER")
                continue;
            const Record r = doc.record(k);
            const auto name = wb::dxf::findTag(doc, r, 2);
            if (!name)
                continue;
            Layer layer;
            if (const auto aci = wb::dxf::findTag(doc, r, 62))
                if (const auto value = doc.integer(*aci); value && std::llabs(*value) >= 1 && std::llabs(*value) <= 255)
                    layer.colour.aci = static_cast<int>(std::llabs(*value));
            if (const auto rgb = wb::dxf::findTag(doc, r, 420))
                if (const auto value = doc.integer(*rgb))
                    layer.colour.rgb = trueColour(*value);
            settle(layer.colour);
            if (const auto linetype = wb::dxf::findTag(doc, r, 6))
                layer.linetype = folded(source->codec.decode(doc.value(*linetype)));
            if (const auto weight = wb::dxf::findTag(doc, r, 370))
                if (const auto value = doc.integer(*weight); value && *value >= LINEWEIGHT_DEFAULT && *value <= 211)
                    layer.lineweight = static_cast<int>(*value);
            // A layer's lineweight cannot itself be "by layer" or "by block".
            if (layer.lineweight < 0)
                layer.lineweight = LINEWEIGHT_DEFAULT;
            m_layers.emplace(folded(source->codec.decode(doc.value(*name))), std::move(layer));
        }
}

void DrawingStyles::takeLayerStates()
{
    // The drawing's layer states are the layers as they are now (LAYER changes them); the file
    // adds what they do not hold: a true colour, while the index beside it stands, and lineweights.
    for (const auto& [name, state] : wb::db::impl(m_drawing).layers().all()) {
        Layer& layer = m_layers[folded(name)];
        if (layer.colour.aci != state.colour)
            layer.colour = {state.colour, {}};
        layer.linetype = folded(state.linetype);
    }
}

StatedStyle DrawingStyles::stated(const AcDbEntity& entity) const
{
    StatedStyle style;
    style.colour.aci = std::clamp(wb::db::Access::color(entity), 0, 256);
    style.linetype = folded(wb::db::Access::linetype(entity));
    if (const double scale = wb::db::Access::linetypeScale(entity); scale > 0.0 && std::isfinite(scale))
        style.linetypeScale = scale;
    if (const int weight = wb::db::Access::lineWeight(entity); weight >= LINEWEIGHT_DEFAULT && weight <= 211)
        style.lineweight = weight;
    // A true colour only the file holds; it stands while the index written beside it does.
    const wb::dxf::DrawingSource* source = wb::dxf::sourceOf(wb::db::impl(m_drawing));
    const AcDbStub* stub = wb::db::Access::stub(entity);
    if (!source || !stub || stub->sourceRecord == UINT32_MAX)
        return style;
    const Document& doc = source->document;
    std::optional<std::uint32_t> rgb;
    int writtenIndex = Colour::BY_LAYER;
    commonTags(doc, doc.record(stub->sourceRecord), [&](int code, TagIndex i) {
        if (code == 420)
            if (const auto value = doc.integer(i))
                rgb = trueColour(*value);
        if (code == 62)
            writtenIndex = static_cast<int>(doc.integer(i).value_or(Colour::BY_LAYER));
    });
    if (rgb && writtenIndex == style.colour.aci)
        style.colour.rgb = rgb;
    settle(style.colour);
    return style;
}

const DrawingStyles::Layer& DrawingStyles::layer(const std::string& name) const
{
    const auto found = m_layers.find(folded(name));
    return found == m_layers.end() ? m_defaultLayer : found->second;
}

std::shared_ptr<const LinePattern> DrawingStyles::pattern(const std::string& linetype) const
{
    const auto found = m_patterns.find(folded(linetype));
    return found == m_patterns.end() ? nullptr : found->second;
}

DrawStyle DrawingStyles::resolve(const StatedStyle& stated, const std::string& layerName, const DrawStyle* block) const
{
    const Layer& onLayer = layer(layerName);
    DrawStyle style;

    // A true colour wins over the index written beside it.
    if (stated.colour.rgb)
        style.colour = stated.colour;
    else if (stated.colour.aci == Colour::BY_LAYER)
        style.colour = onLayer.colour;
    else if (stated.colour.aci == Colour::BY_BLOCK)
        style.colour = block ? block->colour : Colour{Colour::FOREGROUND, {}};
    else
        style.colour = stated.colour;

    const double ownScale = stated.linetypeScale * m_ltscale;
    if (stated.linetype == "byblock") {
        style.pattern = block ? block->pattern : nullptr;
        style.patternScale = block ? block->patternScale * stated.linetypeScale : ownScale;
    } else {
        style.pattern = pattern(isByLayer(stated.linetype) ? onLayer.linetype : stated.linetype);
        style.patternScale = ownScale;
    }

    int weight = stated.lineweight;
    if (weight == LINEWEIGHT_BY_LAYER)
        weight = onLayer.lineweight;
    else if (weight == LINEWEIGHT_BY_BLOCK)
        weight = block ? block->lineweight : LINEWEIGHT_DEFAULT;
    style.lineweight = weight == LINEWEIGHT_DEFAULT ? m_defaultLineweight : weight;
    return style;
}

}  // namespace wb::render
