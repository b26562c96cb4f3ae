#include <cstring>

#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/free_standing.h"
#include "drawing/messages.h"
#include "drawing/nested_pick.h"
#include "drawing/read_entity.h"
#include "drawing/read_text.h"
#include "host/acutads.h"
#include "host/dbents.h"
#include "tools/plain_text.h"

namespace {

// An override of exactly "<>" is the measurement itself: no text of the dimension's own.
std::string OverrideText(const AcDbDimension& dimension) {
  std::string text = dimension.dimensionText();
  if (text == "<>") text.clear();
  return text;
}

enum class Taken { Text, NoText, Refused };

// The text of the source, emptying or erasing it with `cut`. A cut never reaches into a block
// definition, where it would change every reference: an attribute or a dimension is emptied,
// a text of a block is refused.
Taken TakeFrom(AcDbEntity& source, bool nested, bool cut, std::string& text) {
  const bool intoMText = CurrentText.className == "AcDbMText";
  if (auto* single = AcDbText::cast(&source)) {
    const bool attribute = std::strcmp(source.isA()->name(), "AcDbAttribute") == 0;
    if (cut && !attribute && !IsFreeStanding(source)) return Taken::Refused;
    const auto* definition =
        IsFreeAttributeDefinition(source.isA()->name(), nested) ? AcDbAttributeDefinition::cast(&source) : nullptr;
    text = definition != nullptr ? definition->tag() : single->textString();
    if (cut && attribute) {
      single->setTextString("");
    } else if (cut) {
      source.erase(true);
    }
    return Taken::Text;
  }
  if (auto* mtext = AcDbMText::cast(&source)) {
    if (cut && !IsFreeStanding(source)) return Taken::Refused;
    // Into a single line only the words go; another MTEXT takes the codes as they are.
    text = intoMText ? mtext->contents() : PlainMTextText(mtext->contents());
    if (cut) source.erase(true);
    return Taken::Text;
  }
  if (auto* dimension = AcDbDimension::cast(&source)) {
    text = OverrideText(*dimension);
    // The dimension stays and shows its measurement again.
    if (cut) dimension->setDimensionText("");
    return Taken::Text;
  }
  return Taken::NoText;
}

}  // namespace

PickOutcome TakeTextFromEntity(std::string& text, bool cut) {
  ads_name picked = {0, 0};
  const NestedPick pick = PickNestedEntity(picked);
  if (cut && SameEntityName(picked, CurrentText.entityName)) return PICK_STOP;
  if (const PickOutcome failed = FailedPickOutcome(pick.result); failed != PICK_READ) return failed;

  AcDbEntity* source = nullptr;
  if (OpenEntityByName(source, pick.inDimension ? pick.container : picked, AcDb::kForWrite) != Acad::eOk) {
    return PICK_AGAIN;
  }
  std::string taken;
  switch (TakeFrom(*source, pick.nested, cut, taken)) {
    case Taken::Text:
      break;
    case Taken::Refused: {
      source->close();
      const std::string message(CUT_FROM_BLOCK_MESSAGE);
      acutPrintf("%s", message.c_str());
      return PICK_STOP;
    }
    case Taken::NoText: {
      const std::string className = source->isA()->name();
      source->close();
      ReportUnsupportedKind(className.c_str());
      return PICK_AGAIN;
    }
  }
  text = taken;
  source->close();
  return PICK_READ;
}
