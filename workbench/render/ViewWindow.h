// Which part of the drawing an image shows: a window in drawing units fitted into the image
// with its proportions kept and centred, y up.
#pragma once
#include <QSize>
#include <QTransform>

#include "workbench/render/Box.h"

namespace wb::render {

// The transform from drawing units to the pixels of an image of `size` showing `window`.
QTransform fitWindow(const Box& window, const QSize& size);
// A window around `extents` with a margin of 2 % on every side; a unit square round the origin
// for an empty drawing.
Box windowAround(const Box& extents);

}  // namespace wb::render
