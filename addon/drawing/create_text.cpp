#include "drawing/create_text.h"

#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "drawing/system_vars.h"
#include "host/acedads.h"
#include "host/dbents.h"

namespace {

// The style of the text in hand, or the drawing's current text style when it no longer exists.
AcDbObjectId ResolveStyle() {
  AcDbObjectId style = StyleIdByName(CurrentText.styleName);
  if (style.isNull()) {
    GetStringVar("TEXTSTYLE", CurrentText.styleName);
    style = StyleIdByName(CurrentText.styleName);
  }
  return style;
}

// Appends the text, or discards it when it cannot be appended.
AcDbObjectId AppendOrDiscard(AcDbText* text) {
  AcDbObjectId id;
  if (AppendToCurrentSpace(text, id) != Acad::eOk) {
    delete text;
    return AcDbObjectId::kNull;
  }
  return id;
}

}  // namespace

void CreateText(const std::string& content) {
  const AcDbObjectId style = ResolveStyle();
  if (CurrentText.horizontalMode == AcDb::kTextAlign || CurrentText.horizontalMode == AcDb::kTextFit) {
    CurrentText.horizontalMode = AcDb::kTextLeft;
  }
  int tileMode = 0;
  GetIntVar("TILEMODE", tileMode);
  if (const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
      tileMode == 1 && database != nullptr) {
    // Only the origin of the user coordinate system is applied, not its axes.
    const AcGePoint3d origin = database->ucsorg();
    CurrentText.position.x += origin.x;
    CurrentText.position.y += origin.y;
    CurrentText.position.z += origin.z;
  }
  // The alignment point goes with the position, or a middle text's next lines pile up on it.
  CurrentText.alignmentPoint = CurrentText.position;
  auto* text = new AcDbText(CurrentText.position, content.c_str(), style, CurrentText.height, CurrentText.rotation);
  CurrentText.originalText = content;
  text->setWidthFactor(CurrentText.widthFactor);
  text->setOblique(CurrentText.oblique);
  text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(CurrentText.horizontalMode));
  // Any justification but left places the text by its alignment point.
  text->setAlignmentPoint(CurrentText.position);
  const AcDbObjectId id = AppendOrDiscard(text);
  acdbGetAdsName(CurrentText.entityName, id);
  CurrentText.className = "AcDbText";
}

void CreateTextAt(const std::string& content, AcDbObjectId& id, AcGePoint3d point) {
  const AcDbObjectId style = ResolveStyle();
  id = AppendOrDiscard(new AcDbText(point, content.c_str(), style, GRID_LABEL_HEIGHT, 0.0));
}
