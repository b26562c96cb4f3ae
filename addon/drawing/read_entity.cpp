/*
 * Copies what an opened entity holds into CurrentText, one reader for each kind. The readers
 * neither open nor close the entity, so the caller must keep it open during the call. Each also
 * keeps the text as first read in originalText.
 */
#include "drawing/read_entity.h"

#include <cstring>

#include "drawing/current_text.h"
#include "drawing/style_records.h"

AcGePoint3d TextAnchor(const AcDbText& text) {
  switch (text.horizontalMode()) {
    case AcDb::kTextLeft:
    case AcDb::kTextAlign:
    case AcDb::kTextFit:
      return text.position();
    // Centre, right and middle texts are placed by their alignment point.
    default:
      return text.alignmentPoint();
  }
}

bool IsFreeAttributeDefinition(const char* className, bool nested) {
  return !nested && std::strcmp(className, "AcDbAttributeDefinition") == 0;
}

void ReadSingleLineText(const AcDbText& text, bool freeAttributeDefinition) {
  // Null for anything but a free attribute definition, which makes the next line take the text
  // string instead of the tag.
  const auto* definition = freeAttributeDefinition ? AcDbAttributeDefinition::cast(&text) : nullptr;
  CurrentText.text = definition != nullptr ? definition->tag() : text.textString();
  CurrentText.originalText = CurrentText.text;
  CurrentText.height = text.height();
  CurrentText.oblique = text.oblique();
  CurrentText.rotation = text.rotation();
  CurrentText.widthFactor = text.widthFactor();
  CurrentText.horizontalMode = text.horizontalMode();
  CurrentText.alignmentPoint = text.alignmentPoint();
  CurrentText.position = TextAnchor(text);
  StyleNameById(CurrentText.styleName, text.textStyle());
  // This opens the style record for writing, so the name lookup above must already have closed it.
  SetStyleObliquingAngle(text.oblique(), text.textStyle());
}

// Width factor, obliquing angle, justification and alignment point keep the values of the text
// read before.
void ReadMText(const AcDbMText& mtext) {
  CurrentText.text = mtext.contents();
  CurrentText.originalText = CurrentText.text;
  CurrentText.height = mtext.textHeight();
  CurrentText.rotation = mtext.rotation();
  CurrentText.position = mtext.location();
  StyleNameById(CurrentText.styleName, mtext.textStyle());
}

// Only the two text fields change. An override of "<>" gives an empty text but keeps "<>" as the
// original, while "<> mm" is kept in both.
void ReadDimensionText(const AcDbDimension& dimension) {
  CurrentText.text = dimension.dimensionText();
  // Cancel gives the dimension back exactly what it held.
  CurrentText.originalText = CurrentText.text;
  // "<>" is the measurement itself, as an empty override: the line shows no text of its own.
  if (CurrentText.text == "<>") CurrentText.text.clear();
}
