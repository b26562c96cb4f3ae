/*
 * Puts a string into the text in hand through the setter of its class, and closes the entity
 * before anything is redrawn.
 */
#include <cstring>

#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/write_text.h"
#include "host/dbents.h"

void WriteTextStringToEntity(const std::string& text) {
  AcDbEntity* entity = nullptr;
  if (OpenTextInHand(entity) != Acad::eOk) return;
  const char* className = entity->isA()->name();
  if (std::strcmp(className, "AcDbAttributeDefinition") == 0) {
    auto* definition = AcDbAttributeDefinition::cast(entity);
    // Outside a block the tag is replaced, the same string TakeTextFromEntity reads from a free
    // definition.
    if (CurrentText.nested) {
      definition->setTextString(text.c_str());
    } else {
      definition->setTag(text.c_str());
    }
  } else if (std::strcmp(className, "AcDbText") == 0 || std::strcmp(className, "AcDbAttribute") == 0) {
    AcDbText::cast(entity)->setTextString(text.c_str());
  } else if (auto* mtext = AcDbMText::cast(entity)) {
    mtext->setContents(text.c_str());
  } else if (auto* dimension = AcDbDimension::cast(entity)) {
    dimension->setDimensionText(text.c_str());
    // A dimension leaves early: it is refreshed but never regenerates the drawing, even when
    // nested.
    entity->close();
    RefreshDrawing();
    return;
  } else {
    entity->close();
    return;
  }
  entity->close();
  if (CurrentText.nested) RegenerateDrawing();
  RefreshDrawing();
}
