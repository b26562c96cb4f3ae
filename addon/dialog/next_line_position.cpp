// Where the next line starts: the offsets the boxes show, or, with both boxes empty, the
// automatic spacing of the text height, written into the box of a horizontal or vertical line.
#include "dialog/box_text.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/space_origin.h"
#include "tools/line_spacing.h"
#include "tools/offsets.h"
#include "tools/property_limits.h"
#include "tools/text_numbers.h"

void CZendryDlg::NextLinePosition() {
  // Held relative to the origin while the line command runs; creating the text adds it back.
  CurrentText.position = RelativeTo(CurrentText.position, CurrentSpaceOrigin());
  const int degrees = RotationInWholeDegrees(CurrentText.rotation);
  const auto offsetsEmpty = [this] { return TextToReal(m_strOffsetX) == 0 && TextToReal(m_strOffsetY) == 0; };

  if (offsetsEmpty()) {
    // A value the height box refused (shown in red) is not the text's height.
    if (const double boxed = TextToReal(m_strHeight); IsSensibleSize(boxed)) CurrentText.height = boxed;
    NextLineOffset.x = CurrentText.height * LINE_SPACING_FACTOR;
    NextLineOffset.y = CurrentText.height * -LINE_SPACING_FACTOR;
    // The box's change handler reads the panel back, so the box and the offset agree.
    if (degrees == 90) {
      SetBoxText(*this, *m_editOffsetX, FormatOffset(NextLineOffset.x));
      NextLineOffset.y = 0;
      FocusTextLine();
    } else if (degrees == 0) {
      SetBoxText(*this, *m_editOffsetY, FormatOffset(NextLineOffset.y));
      NextLineOffset.x = 0;
      FocusTextLine();
    }
  }
  if (offsetsEmpty()) return;
  // Every rotation takes the offsets, so lines written upside down or downward never stack.
  CurrentText.position.x += TextToReal(m_strOffsetX);
  CurrentText.position.y += TextToReal(m_strOffsetY);
}
