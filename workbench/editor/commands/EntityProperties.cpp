/*
 * Reads and changes the general properties of entities, and converts colours and lineweights to
 * and from the text shown or typed at prompts. The FromAnswer functions return nothing for text
 * they can't use, so a caller can check an answer before putting it into a PropertyChange for
 * changeProperties.
 */
#include "workbench/editor/commands/EntityProperties.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/NumberInput.h"
#include "workbench/editor/commands/LayerColours.h"

namespace wb::editor {
namespace {

constexpr int BY_LAYER = 256;
constexpr int BY_BLOCK = 0;
// The lineweights a drawing may hold, in hundredths of a millimetre.
constexpr int STANDARD_WEIGHTS[] = {0,  5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

}  // namespace

EntityProperties propertiesOf(const AcDbEntity& entity)
{
    return {db::Access::layer(entity), db::Access::color(entity), db::Access::linetype(entity),
            db::Access::lineWeight(entity)};
}

// Only the fields that are set in the change are written; the others keep their values.
bool changeProperties(AcDbObjectId id, const PropertyChange& change)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    // The state before the change goes into the command's undo record, as a setter's would.
    db::DatabaseImpl& drawing = *id.stub()->database;
    // Must come before the assignments below: they write straight through references from Access,
    // so recording later would save the new state as the old one.
    drawing.undo().recordChange(id.stub());
    drawing.touch();
    if (change.layer)
        db::Access::layer(*entity) = *change.layer;
    if (change.colour)
        db::Access::color(*entity) = *change.colour;
    if (change.linetype)
        db::Access::linetype(*entity) = *change.linetype;
    if (change.lineWeight)
        db::Access::lineWeight(*entity) = *change.lineWeight;
    entity->close();
    return true;
}

std::string colourText(int aci)
{
    if (aci == BY_LAYER)
        return "BYLAYER";
    if (aci == BY_BLOCK)
        return "BYBLOCK";
    return colourName(aci);
}

// The two special words are tried first; anything else is left to colourFromAnswer.
std::optional<int> entityColourFromAnswer(const std::string& text)
{
    if (db::sameSymbolName(text, "BYLAYER"))
        return BY_LAYER;
    if (db::sameSymbolName(text, "BYBLOCK"))
        return BY_BLOCK;
    return colourFromAnswer(text);
}

// The negative codes are handled before the division, or -1 would print as "-0.01". A weight of 25
// gives "0.25".
std::string lineWeightText(int weight)
{
    if (weight == -1)
        return "ByLayer";
    if (weight == -2)
        return "ByBlock";
    if (weight == -3)
        return "Default";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", weight / 100.0);
    return text;
}

std::optional<int> lineWeightFromAnswer(const std::string& text)
{
    for (const auto& [name, weight] : {std::pair{"ByLayer", -1}, std::pair{"ByBlock", -2}, std::pair{"Default", -3}})
        if (db::sameSymbolName(text, name))
            return weight;
    const std::optional<double> millimetres = parseReal(text);
    // The negated test also refuses NaN, and the small margin keeps rounding from rejecting 2.11,
    // the heaviest weight.
    if (!millimetres || !(*millimetres >= 0.0) || *millimetres > 2.11 + 1e-9)
        return std::nullopt;
    int nearest = STANDARD_WEIGHTS[0];
    // Compares in hundredths: 0.22 becomes 22, which is 2 from 20 and 3 from 25, so 20 wins. On a
    // tie the strict comparison keeps the lighter weight, as the table ascends.
    for (int weight : STANDARD_WEIGHTS)
        if (std::fabs(weight - *millimetres * 100.0) < std::fabs(nearest - *millimetres * 100.0))
            nearest = weight;
    return nearest;
}

}  // namespace wb::editor
