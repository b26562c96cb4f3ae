// The host family's colour index (ACI) as screen colours. Index 7 and "by layer" / "by block"
// take the foreground, so text shows black on a white PNG and white on a dark view.
#pragma once
#include <QColor>

#include "workbench/render/TextLayout.h"

namespace wb::render {

QColor colourOf(const Colour& colour, const QColor& foreground);

}  // namespace wb::render
