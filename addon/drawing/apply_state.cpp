#include <cstring>

#include "drawing/current_text.h"
#include "drawing/entity_name.h"
#include "drawing/style_records.h"
#include "drawing/write_text.h"
#include "host/dbents.h"
#include "tools/text_numbers.h"

namespace {

bool IsClass(const char* className, const char* name) { return std::strcmp(className, name) == 0; }

// The eight property setters of a single-line text, in the host's order. A value the host
// refuses leaves only that property as it was.
void SetTextProperties(AcDbText& text, AcDbObjectId styleId) {
  text.setHeight(CurrentText.height);
  text.setRotation(CurrentText.rotation);
  text.setTextStyle(styleId);
  text.setWidthFactor(CurrentText.widthFactor);
  text.setOblique(CurrentText.oblique);
  text.setHorizontalMode(static_cast<AcDb::TextHorzMode>(CurrentText.horizontalMode));
  text.setPosition(CurrentText.position);
  text.setAlignmentPoint(CurrentText.alignmentPoint);
}

// A centred or right-aligned text, attribute or attribute definition sits on the anchor the
// panel keeps fixed; an attribute stored without an alignment point would otherwise go to 0,0.
void AnchorByJustification(AcDbText& text) {
  const bool byAnchor =
      CurrentText.horizontalMode == AcDb::kTextCenter || CurrentText.horizontalMode == AcDb::kTextRight;
  text.setAlignmentPoint(byAnchor ? CurrentText.position : CurrentText.alignmentPoint);
}

void ReadBackOffsets(const PanelState& panel) {
  NextLineOffset.x = TextToReal(panel.offsetX);
  NextLineOffset.y = TextToReal(panel.offsetY);
}

void RegenerateIfNested() {
  if (CurrentText.nested) RegenerateDrawing();
}

void ApplyToAttributeDefinition(AcDbAttributeDefinition& definition, const PanelState& panel) {
  if (CurrentText.nested) {
    definition.setTextString(CurrentText.text.c_str());  // a constant attribute of a block
  } else {
    definition.setTag(CurrentText.text.c_str());
  }
  SetTextProperties(definition, panel.styleId);
  AnchorByJustification(definition);
  definition.close();
  StyleNameById(CurrentText.styleName, panel.styleId);
  RegenerateIfNested();
  RefreshDrawing();
}

void ApplyToSingleLine(AcDbText& text, const PanelState& panel) {
  text.setTextString(CurrentText.text.c_str());
  SetTextProperties(text, panel.styleId);
  AnchorByJustification(text);
  text.close();
  StyleNameById(CurrentText.styleName, panel.styleId);
  RefreshDrawing();
  ReadBackOffsets(panel);
  RegenerateIfNested();
  RefreshDrawing();
}

// Obliquing angle, width factor and justification are not an MTEXT's.
void ApplyToMText(AcDbMText& mtext, const PanelState& panel) {
  mtext.setTextHeight(CurrentText.height);
  mtext.setContents(CurrentText.text.c_str());
  mtext.setLocation(CurrentText.position);
  mtext.setTextStyle(panel.styleId);
  mtext.setRotation(CurrentText.rotation);
  mtext.close();
  StyleNameById(CurrentText.styleName, panel.styleId);
  RefreshDrawing();
  ReadBackOffsets(panel);
  RegenerateIfNested();
  RefreshDrawing();
}

}  // namespace

void ApplyStateToEntity(const PanelState& panel) {
  AcDbEntity* entity = nullptr;
  if (OpenTextInHand(entity) != Acad::eOk) return;
  const char* className = entity->isA()->name();
  if (IsClass(className, "AcDbAttributeDefinition")) {
    ApplyToAttributeDefinition(*AcDbAttributeDefinition::cast(entity), panel);
  } else if (IsClass(className, "AcDbText") || IsClass(className, "AcDbAttribute")) {
    ApplyToSingleLine(*AcDbText::cast(entity), panel);
  } else if (auto* mtext = AcDbMText::cast(entity)) {
    ApplyToMText(*mtext, panel);
  } else if (auto* dimension = AcDbDimension::cast(entity)) {
    dimension->setDimensionText(CurrentText.text.c_str());
    dimension->close();
    RefreshDrawing();
  } else {
    entity->close();
  }
}
