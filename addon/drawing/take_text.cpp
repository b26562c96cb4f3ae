#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/nested_pick.h"
#include "drawing/read_entity.h"
#include "drawing/read_text.h"
#include "host/dbents.h"

namespace {

// The text of the source, emptying or erasing it with `cut`; false for a kind without text.
bool TakeFrom(AcDbEntity& source, bool nested, bool cut, std::string& text) {
  if (auto* single = AcDbText::cast(&source)) {
    const auto* definition =
        IsFreeAttributeDefinition(source.isA()->name(), nested) ? AcDbAttributeDefinition::cast(&source) : nullptr;
    text = definition != nullptr ? definition->tag() : single->textString();
    if (cut) source.erase(true);
    return true;
  }
  if (auto* mtext = AcDbMText::cast(&source)) {
    text = mtext->contents();
    if (cut) source.erase(true);
    return true;
  }
  if (auto* dimension = AcDbDimension::cast(&source)) {
    text = dimension->dimensionText();
    // The dimension stays and shows its measurement again.
    if (cut) dimension->setDimensionText("");
    return true;
  }
  return false;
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
  if (!TakeFrom(*source, pick.nested, cut, taken)) {
    const std::string className = source->isA()->name();
    source->close();
    ReportUnsupportedKind(className.c_str());
    return PICK_AGAIN;
  }
  text = taken;
  source->close();
  return PICK_READ;
}
