// The view a drawing opens with: its saved view ($VIEWCTR, $VIEWSIZE) when it has one, else its
// extents, else the metric sheet; fitted to a viewport of the shape given.
#pragma once
#include "workbench/editor/View.h"

namespace wb::editor {

class Host;

ViewState initialView(Host& host, const View& shape);
// The view showing a box whole, fitted to the viewport with a small margin on every side.
ViewState viewOfBox(const View& view, const Box& box);
// The height of a view that a box just fills, without the margin.
double heightFitting(const View& view, const Box& box);

}  // namespace wb::editor
