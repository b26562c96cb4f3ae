/*
 * Turns a pick into the text in hand. The pick's names and flags go into CurrentText first,
 * because OpenTextInHand chooses between container and entity by them; then the opened object's
 * kind decides which reader copies its values.
 */
#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/nested_pick.h"
#include "drawing/read_entity.h"
#include "drawing/read_text.h"
#include "drawing/writable.h"

PickOutcome PickTextForEdit() {
  CurrentText.inDimension = false;
  // Cleared before the pick, so a cancelled one leaves the text empty.
  CurrentText.text.clear();
  const NestedPick pick = PickNestedEntity(CurrentText.entityName);
  CurrentText.nested = pick.nested;
  if (pick.nested) {
    CopyEntityName(CurrentText.containerName, pick.container);
    CurrentText.inDimension = pick.inDimension;
  }
  if (const PickOutcome failed = FailedPickOutcome(pick.result); failed != PICK_READ) return failed;

  AcDbEntity* entity = nullptr;
  // An object that cannot be opened for write (a locked layer) cannot be edited: say why, pick again.
  if (const Acad::ErrorStatus opened = OpenTextInHand(entity); opened != Acad::eOk) {
    ReportNotWritable(opened);
    return PICK_AGAIN;
  }
  CurrentText.className = entity->isA()->name();
  // Attributes and attribute definitions derive from AcDbText and take this branch too.
  if (const auto* text = AcDbText::cast(entity)) {
    ReadSingleLineText(*text, IsFreeAttributeDefinition(CurrentText.className.c_str(), CurrentText.nested));
  } else if (const auto* mtext = AcDbMText::cast(entity)) {
    ReadMText(*mtext);
  } else if (const auto* dimension = AcDbDimension::cast(entity)) {
    // The opened object is the dimension itself, not the part of it that was picked.
    ReadDimensionText(*dimension);
  } else {
    entity->close();
    ReportUnsupportedKind(CurrentText.className.c_str());
    return PICK_AGAIN;
  }
  entity->close();
  return PICK_READ;
}
