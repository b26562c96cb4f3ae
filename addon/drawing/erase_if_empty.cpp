#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/free_standing.h"
#include "drawing/write_text.h"

bool EraseIfEmpty(const ads_name entity, std::string_view panelText) {
  if (panelText.empty()) {
    AcDbEntity* opened = nullptr;
    if (OpenEntityByName(opened, entity, AcDb::kForWrite) == Acad::eOk) {
      // An empty attribute value is normal, and a text of a block belongs to every reference.
      if (IsErasableText(*opened)) opened->erase(true);
      opened->close();
    }
  }
  CurrentText.text.clear();
  return true;
}
