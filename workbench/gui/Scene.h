// The view's copy of one space of the drawing as graphics, kept in step with the database: the
// graphics of every entity of the space, a spatial index over them, and for each block
// definition the entities that show it. A graphics flush updates only what changed; REGEN and a
// change of space (or of which layers are off) build everything again.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/dbid.h"
#include "workbench/gui/Graphics.h"
#include "workbench/gui/HiddenLayers.h"
#include "workbench/gui/SpatialIndex.h"

class AcDbDatabase;

namespace wb::db {
class DatabaseImpl;
}
namespace wb::render {
struct DrawingContext;
class DrawingStyles;
class FontLibrary;
struct TextLayout;
}  // namespace wb::render

namespace wb::gui {

struct GraphicsSources;

class Scene {
public:
    Scene();
    ~Scene();

    struct Item {
        AcDbObjectId id;  // items are in drawing order: the order of the space, new entities last
        EntityGraphics graphics;
        std::vector<AcDbObjectId> blocks;
        bool live = false;        // false once erased
    };

    // Text is laid out with `fonts`, else the shared library.
    void rebuild(const AcDbDatabase& drawing, AcDbObjectId space, render::FontLibrary* fonts = nullptr);
    // Whether the drawing asks for lineweights on the screen ($LWDISPLAY).
    bool lineweightsShown() const;
    // Brings changed objects up to date: entities of the space (new, changed, erased), entities of
    // block definitions and attributes (every entity showing them), text styles (every text).
    // Returns the world boxes to repaint: where the changed graphics were and where they are now.
    std::vector<Box> update(const AcDbDatabase& drawing, const std::vector<AcDbObjectId>& changed);

    // The glyphs of a text, laid out the first time they are asked for and kept with the text
    // (then only read, also by several threads at once).
    const render::TextLayout* layoutOf(const TextGraphic& text) const;

    // The live items whose boxes meet `region`, in drawing order.
    void itemsIn(const Box& region, std::vector<const Item*>& out) const;
    const Item* find(AcDbObjectId id) const;

    // The last drawn entity whose graphics come within `aperture` of `p`.
    AcDbObjectId topmostAt(Vec2 p, double aperture) const;
    // Window selection (wholly inside) or crossing selection (inside or touching).
    std::vector<AcDbObjectId> selectIn(const Box& window, bool crossing) const;

    // The extents of what is drawn, the sheet of a layout among it.
    std::optional<Box> extents() const;
    // The paper of a layout, as its plot settings give it; none in model space.
    const std::optional<Box>& sheet() const { return m_sheet; }
    AcDbObjectId space() const { return m_space; }
    std::size_t liveCount() const { return m_index.size(); }

private:
    using Slot = std::uint32_t;
    // A large space is built on this many threads at most, each taking this many entities at a time.
    static constexpr unsigned MAX_WORKERS = 8;
    static constexpr std::size_t SLOTS_PER_TASK = 1024;
    // From this many items found in a region on, they are put in drawing order by marking them.
    static constexpr std::size_t MARKED_FROM = 4096;

    // The graphics of the first `count` items, on several threads for a large space; the items
    // after them let go of theirs.
    void buildAll(const db::DatabaseImpl& db, std::size_t count);
    // The graphics of one item, touching nothing but the item.
    void makeGraphics(const db::DatabaseImpl& db, Slot slot, const GraphicsSources& sources);
    // Brings one item up to date with the index and the blocks it shows; notes where it was and is.
    void build(const db::DatabaseImpl& db, Slot slot, std::vector<Box>* dirty);
    void forgetBlocks(Slot slot);
    void changedObject(const db::DatabaseImpl& db, AcDbObjectId id, std::unordered_set<Slot>& rebuild);
    void dependentsOf(AcDbObjectId block, std::unordered_set<Slot>& rebuild) const;

    const AcDbDatabase* m_drawing = nullptr;
    AcDbObjectId m_space;
    std::optional<Box> m_sheet;
    std::unique_ptr<HiddenLayers> m_hidden;
    std::unique_ptr<render::DrawingContext> m_text;
    std::unique_ptr<render::DrawingStyles> m_styles;
    std::vector<Item> m_items;
    std::unordered_map<const AcDbStub*, Slot> m_slotOf;
    std::unordered_map<const AcDbStub*, std::unordered_set<Slot>> m_showing;  // block → items
    SpatialIndex m_index;
};

}  // namespace wb::gui
