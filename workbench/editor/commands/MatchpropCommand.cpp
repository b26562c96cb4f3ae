// MATCHPROP: the source object's layer, colour, linetype and lineweight given to each
// destination object; a text (TEXT, MTEXT, ATTDEF, ATTRIB) given to a text also takes its style
// and height.
#include "host/adsdef.h"
#include "host/dbents.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/EntityProperties.h"
#include "workbench/editor/commands/ObjectSelection.h"

namespace wb::editor {
namespace {

// The style and height read from a source text, kept as values so they can be given to many
// destinations after the source has been read.
struct TextLook {
    AcDbObjectId style;
    double height = 0.0;
};

// Empty for an entity that is no text, which matchpropCommand uses both to see whether the source
// has a look to give and whether a destination can take one.
std::optional<TextLook> textLookOf(const AcDbEntity& entity)
{
    // Attributes and attribute definitions derive from AcDbText, so this one cast covers TEXT,
    // ATTDEF and ATTRIB; MTEXT is a class of its own and needs the second cast.
    if (const auto* text = AcDbText::cast(&entity))
        return TextLook{text->textStyle(), text->height()};
    if (const auto* mtext = AcDbMText::cast(&entity))
        return TextLook{mtext->textStyle(), mtext->textHeight()};
    return std::nullopt;
}

// Opens the entity itself and closes it again, so the caller must not hold it open. The setter for
// height differs by class, hence the two casts.
void giveTextLook(AcDbObjectId id, const TextLook& look)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return;
    if (auto* text = AcDbText::cast(entity)) {
        text->setTextStyle(look.style);
        text->setHeight(look.height);
    } else if (auto* mtext = AcDbMText::cast(entity)) {
        mtext->setTextStyle(look.style);
        mtext->setTextHeight(look.height);
    }
    entity->close();
}

}  // namespace

void matchpropCommand(Host& host)
{
    std::optional<EntityProperties> properties;
    std::optional<TextLook> look;
    // Only cancelling leaves this loop without a source: a pick that misses, or one that is not an
    // entity, leaves properties empty and the prompt comes again.
    while (!properties) {
        EntityPick picked;
        const int status = host.prompts().pickEntity("\nSelect source object: ", nullptr, picked);
        if (status == RTCAN)
            return;
        if (status != RTNORM)
            continue;
        if (const auto* source = AcDbEntity::cast(wb::db::impl(host.drawing()).peek(picked.pick.selectable))) {
            properties = propertiesOf(*source);
            look = textLookOf(*source);
        }
    }
    host.transcript().write("\nCurrent active settings:  Color Layer Ltype Lineweight Text");
    const auto chosen = selectObjects(host, "\nSelect destination object(s): ");
    if (!chosen)
        return;
    const PropertyChange change{properties->layer, properties->colour, properties->linetype, properties->lineWeight};
    std::size_t refused = 0;
    // An empty selection passes through here without doing anything. An object whose properties
    // are refused is counted once and keeps its text look too.
    for (AcDbObjectId id : *chosen) {
        if (!changeProperties(id, change)) {
            ++refused;
            continue;
        }
        const auto* destination = AcDbEntity::cast(wb::db::impl(host.drawing()).peek(id));
        // Both ends must be text, so a line as source leaves the style of a destination text
        // alone, and a destination that is no text is not opened a second time.
        if (look && destination && textLookOf(*destination))
            giveTextLook(id, *look);
    }
    if (refused > 0)
        host.transcript().write("\n" + std::to_string(refused) + " could not be changed.");
}

}  // namespace wb::editor
