// Where the view must move so that the text being written can be seen: inside the view, clear of
// the panel that floats over it. The panel stays where its module put it; the drawing moves, by
// as little as brings the text into the free room with a little space around it.
#pragma once
#include <QRect>
#include <optional>

#include "workbench/gui/ViewMapping.h"

namespace wb::gui {

// The view's new centre (world) for a text whose box is `text` (world), in a view of `view`
// pixels mapped by `mapping`, with `cover` (view pixels; empty when none) hidden by the panel.
// None when the text is in sight already.
std::optional<editor::Vec2> centreShowing(const ViewMapping& mapping, const QRect& view, const QRect& cover,
                                          const editor::Box& text);

}  // namespace wb::gui
