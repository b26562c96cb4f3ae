// The object snap under the cursor at the prompt that waits: its modes (running or typed) among
// the entities the scene holds near the cursor, within APERTURE pixels.
#pragma once
#include <optional>

#include "workbench/editor/InputSource.h"
#include "workbench/gui/SnapMarker.h"

namespace wb::editor {
class Host;
}

namespace wb::gui {

class Scene;

std::optional<SnapMarker> snapUnderCursor(editor::Host& host, const Scene& scene, const editor::Prompt& prompt,
                                          geom::Vec2 world, double pixelSize);

}  // namespace wb::gui
