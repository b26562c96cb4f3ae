/*
 * Loads the entity already named in CurrentText without a pick, using the same readers as a pick,
 * then adjusts justification and anchor.
 */
#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/read_entity.h"
#include "drawing/read_text.h"
#include "drawing/writable.h"

bool ReadPreselectedText() {
  CurrentText.inDimension = false;
  CurrentText.text.clear();
  AcDbEntity* entity = nullptr;
  if (const Acad::ErrorStatus opened = OpenEntityByName(entity, CurrentText.entityName, AcDb::kForWrite);
      opened != Acad::eOk) {
    ReportNotWritable(opened);
    return false;
  }
  CurrentText.className = entity->isA()->name();
  if (const auto* text = AcDbText::cast(entity)) {
    ReadSingleLineText(*text, false);
    // Aligned, middle and fit are edited as a left text from the former insertion point.
    if (CurrentText.horizontalMode > AcDb::kTextRight) CurrentText.horizontalMode = AcDb::kTextLeft;
    // Chosen again after the mode change: a middle text (4) was read with its alignment point as
    // anchor, but as left (0) it takes its insertion point.
    CurrentText.position = CurrentText.horizontalMode == AcDb::kTextLeft ? text->position() : text->alignmentPoint();
  } else if (const auto* mtext = AcDbMText::cast(entity)) {
    ReadMText(*mtext);
    // ReadMText leaves this field alone, so the previous text's point would remain.
    CurrentText.alignmentPoint = mtext->location();
  }
  entity->close();
  return true;
}
