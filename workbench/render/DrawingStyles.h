// How a drawing's entities look: colour, linetype and lineweight, as each entity states them
// and as its layer, or the block reference it is drawn in, decide when it says "by layer" or
// "by block". Layers come from the drawing's layer states and its LAYER table (true colours,
// lineweights), linetypes from its LTYPE table, $LTSCALE, $LWDEFAULT and $LWDISPLAY from its
// header; an entity's colour, linetype, linetype scale and lineweight are its own fields, its true
// colour the record it was read from holds.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "host/dbmain.h"
#include "workbench/render/Colour.h"
#include "workbench/render/LinePattern.h"

namespace wb::render {

// Lineweights in hundredths of a millimetre, or one of these.
constexpr int LINEWEIGHT_BY_LAYER = -1;
constexpr int LINEWEIGHT_BY_BLOCK = -2;
constexpr int LINEWEIGHT_DEFAULT = -3;

// What an entity says of itself.
struct StatedStyle {
    Colour colour;                 // by layer unless stated
    std::string linetype;          // empty or "BYLAYER": by layer; "BYBLOCK"; else a name
    double linetypeScale = 1.0;    // group 48
    int lineweight = LINEWEIGHT_BY_LAYER;
};

// What it is drawn with.
struct DrawStyle {
    Colour colour{Colour::FOREGROUND, {}};          // an index 1..255 or a true colour
    std::shared_ptr<const LinePattern> pattern;     // null: continuous
    double patternScale = 1.0;                      // the entity's scale times $LTSCALE
    int lineweight = 25;                            // hundredths of a millimetre

    bool operator==(const DrawStyle&) const = default;
};

class DrawingStyles {
public:
    explicit DrawingStyles(const AcDbDatabase& drawing);

    StatedStyle stated(const AcDbEntity& entity) const;
    // `layer` is the layer the entity is drawn on (inside a block, one on layer 0 is drawn on its
    // reference's); `block` the style of the reference it is drawn in, null in a space.
    DrawStyle resolve(const StatedStyle& stated, const std::string& layer, const DrawStyle* block) const;
    DrawStyle resolve(const AcDbEntity& entity, const std::string& layer, const DrawStyle* block) const
    {
        return resolve(stated(entity), layer, block);
    }

    // The drawing's own setting for showing lineweights on the screen ($LWDISPLAY).
    bool lineweightsShown() const { return m_lineweightsShown; }
    // $PSLTSCALE: dashes seen through a viewport keep their length on the sheet, not in model space.
    bool sheetScalesLinetypes() const { return m_sheetScalesLinetypes; }
    // The point style: $PDMODE, and $PDSIZE in drawing units (0 or less: a share of the height
    // of the drawing's extents, 5 % for 0).
    int pointMode() const { return m_pointMode; }
    double pointSize() const { return m_pointSize; }
    // A linetype by name (not case-sensitive); null for continuous and unknown ones.
    std::shared_ptr<const LinePattern> pattern(const std::string& linetype) const;

private:
    struct Layer {
        Colour colour{Colour::FOREGROUND, {}};
        std::string linetype = "CONTINUOUS";
        int lineweight = LINEWEIGHT_DEFAULT;
    };
    const Layer& layer(const std::string& name) const;
    void readTables();
    void takeLayerStates();

    const AcDbDatabase& m_drawing;
    std::unordered_map<std::string, Layer> m_layers;                                   // by folded name
    std::unordered_map<std::string, std::shared_ptr<const LinePattern>> m_patterns;    // by folded name
    Layer m_defaultLayer;
    double m_ltscale = 1.0;
    int m_defaultLineweight = 25;
    bool m_lineweightsShown = false;
    bool m_sheetScalesLinetypes = true;
    int m_pointMode = 0;
    double m_pointSize = 1.0;
};

}  // namespace wb::render
