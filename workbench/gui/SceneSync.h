// Keeps the view's scene in step with the host: the current drawing and space (TILEMODE), REGEN,
// the objects each graphics flush reported, and changes no flush has reported yet (a command's
// new entities as it draws them, undo) and layers turned on or off. Says what of the view must be drawn again.
#pragma once
#include <cstdint>
#include <vector>

#include "host/dbid.h"
#include "workbench/gui/Graphics.h"

class AcDbDatabase;

namespace wb::editor {
class Host;
}

namespace wb::gui {

class Scene;

struct SceneChange {
    bool everything = false;
    std::vector<Box> boxes;  // world boxes, when not everything
    std::vector<AcDbObjectId> changed;  // the objects reported changed, in the order reported

    bool empty() const { return !everything && boxes.empty(); }
};

class SceneSync {
public:
    SceneSync(editor::Host& host, Scene& scene) : m_host(host), m_scene(scene) {}

    SceneChange sync();
    // Builds the whole scene again, as REGEN does.
    SceneChange rebuild();
    // The space the host shows now: when TILEMODE is 0, the layout chosen last (the drawing's
    // paper space until one is chosen).
    AcDbObjectId currentSpace() const;
    // The layout shown while TILEMODE is 0, by its block.
    void showLayout(AcDbObjectId block) { m_layout = block; }

private:
    editor::Host& m_host;
    Scene& m_scene;
    const AcDbDatabase* m_drawing = nullptr;
    AcDbObjectId m_space;
    AcDbObjectId m_layout;
    int m_flushes = 0;
    int m_regens = 0;
    std::uint64_t m_layers = 0;
};

}  // namespace wb::gui
