// The host family's colour index (ACI) as screen colours, from its published palette. Index 7,
// "by layer" and "by block" take the foreground, so they show black on a white sheet and white
// on a dark view.
#pragma once
#include <QColor>

#include "workbench/render/Colour.h"

namespace wb::render {

QColor aciColour(int index, const QColor& foreground);
QColor colourOf(const Colour& colour, const QColor& foreground);

}  // namespace wb::render
