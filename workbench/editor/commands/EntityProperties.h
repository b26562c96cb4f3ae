// The general properties of an entity as CHPROP, MATCHPROP and the properties dock read and
// change them: layer, colour (ACI; 256 by layer, 0 by block), linetype and lineweight (hundredths
// of a millimetre; -1 by layer, -2 by block, -3 default). A change opens the entity for write,
// so it goes into the command's undo record; an entity on a locked layer is not changed.
#pragma once
#include <optional>
#include <string>

#include "host/dbid.h"

class AcDbEntity;

namespace wb::editor {

struct EntityProperties {
    std::string layer;
    int colour = 256;
    std::string linetype = "ByLayer";
    int lineWeight = -1;
};

EntityProperties propertiesOf(const AcDbEntity& entity);

struct PropertyChange {
    std::optional<std::string> layer;
    std::optional<int> colour;
    std::optional<std::string> linetype;
    std::optional<int> lineWeight;
};

// False when the entity could not be opened for write (erased, on a locked layer).
bool changeProperties(AcDbObjectId id, const PropertyChange& change);

// "BYLAYER", "BYBLOCK", "red" … or the number.
std::string colourText(int aci);
// A colour answer: BYLAYER, BYBLOCK, a name or a number 1 to 255.
std::optional<int> entityColourFromAnswer(const std::string& text);
// "ByLayer", "ByBlock", "Default" or millimetres ("0.25").
std::string lineWeightText(int weight);
// ByLayer, ByBlock, Default, or millimetres taken to the nearest standard lineweight.
std::optional<int> lineWeightFromAnswer(const std::string& text);

}  // namespace wb::editor
