#include "workbench/gui/Scene.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/gui/GraphicsBuilder.h"
#include "workbench/gui/GraphicsHitTest.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/DrawingStyles.h"
#include "workbench/render/EntityText.h"
#include "workbench/render/FontLibrary.h"
#include "workbench/render/FontLoading.h"
#include "workbench/render/Layouts.h"
#include "workbench/render/SideBySide.h"
#include "workbench/render/TextExtents.h"

namespace wb::gui {

Scene::Scene() = default;
Scene::~Scene() = default;

void Scene::rebuild(const AcDbDatabase& drawing, AcDbObjectId space, render::FontLibrary* fonts)
{
    const db::DatabaseImpl& db = wb::db::impl(drawing);
    m_drawing = &drawing;
    m_space = space;
    m_sheet.reset();
    if (space != db.modelSpace())
        for (const render::Layout& layout : render::paperLayouts(db))
            if (layout.block == space)
                m_sheet = layout.sheet;
    m_hidden = std::make_unique<HiddenLayers>(db.layers());
    m_text = std::make_unique<render::DrawingContext>(drawing, fonts ? *fonts : render::FontLibrary::shared());
    m_styles = std::make_unique<render::DrawingStyles>(drawing);
    m_slotOf.clear();
    m_showing.clear();
    const std::vector<AcDbObjectId>& ids = db.entitiesOf(space);
    // The items built before are built again in place, each letting go of its old graphics as it
    // is replaced; those past the entities of the space go with them.
    if (m_items.size() < ids.size())
        m_items.resize(ids.size());
    m_slotOf.reserve(ids.size());
    for (Slot slot = 0; slot < ids.size(); ++slot) {
        m_items[slot].id = ids[slot];
        m_slotOf.emplace(ids[slot].stub(), slot);
    }
    buildAll(db, ids.size());
    m_items.resize(ids.size());
    std::optional<Box> bounds;
    for (Slot slot = 0; slot < m_items.size(); ++slot) {
        const Item& item = m_items[slot];
        for (AcDbObjectId block : item.blocks)
            m_showing[block.stub()].insert(slot);
        if (item.live && item.graphics.box) {
            if (bounds) {
                bounds->add(item.graphics.box->min);
                bounds->add(item.graphics.box->max);
            } else {
                bounds = item.graphics.box;
            }
        }
    }
    m_index.reset(bounds.value_or(Box{}));
    for (Slot slot = 0; slot < m_items.size(); ++slot)
        if (m_items[slot].live && m_items[slot].graphics.box)
            m_index.insert(slot, *m_items[slot].graphics.box);
}

void Scene::makeGraphics(const db::DatabaseImpl& db, Slot slot, const GraphicsSources& sources)
{
    Item& item = m_items[slot];
    item.live = !db.isErased(item.id) && AcDbEntity::cast(db.peek(item.id));
    if (!item.live) {
        item.graphics = {};
        item.blocks.clear();
        return;
    }
    BuiltGraphics built = buildGraphics(db, item.id, sources);
    item.graphics = std::move(built.graphics);
    item.blocks = std::move(built.blocks);
}

void Scene::buildAll(const db::DatabaseImpl& db, std::size_t count)
{
    const GraphicsSources own{*m_hidden, *m_text, m_styles.get()};
    const unsigned workers = std::min<std::size_t>(MAX_WORKERS, std::max(1u, std::thread::hardware_concurrency()));
    if (workers < 2 || m_items.size() < 2 * SLOTS_PER_TASK) {
        m_items.resize(count);
        for (Slot slot = 0; slot < count; ++slot)
            makeGraphics(db, slot, own);
        return;
    }
    // Threads that lay text out use only fonts loaded before: those of the drawing's styles
    // with their common characters are loaded here, and a text that needs more is built below.
    render::loadCommonGlyphs(*m_drawing, *m_text);
    // Entities still only their records in the file are made from them by the thread that looks
    // first, each on its own.
    std::atomic<std::size_t> nextTask{0}, nextDiscarded{0};
    std::atomic<bool> failed{false};
    std::vector<std::vector<Slot>> deferred(workers);
    render::sideBySide(workers, [&](unsigned worker) {
        try {
            const render::LoadedFontsOnly loadedOnly;
            const HiddenLayers hidden(db.layers());  // it remembers what it was asked
            const GraphicsSources sources{hidden, *m_text, m_styles.get()};
            // The items past the space's entities let go of their graphics first.
            for (;;) {
                const std::size_t first = count + nextDiscarded.fetch_add(1) * SLOTS_PER_TASK;
                if (first >= m_items.size())
                    break;
                for (std::size_t i = first; i < std::min(m_items.size(), first + SLOTS_PER_TASK); ++i)
                    m_items[i] = {};
            }
            for (;;) {
                const std::size_t first = nextTask.fetch_add(1) * SLOTS_PER_TASK;
                if (first >= count || failed)
                    return;
                const std::size_t last = std::min(count, first + SLOTS_PER_TASK);
                for (std::size_t slot = first; slot < last; ++slot) {
                    try {
                        makeGraphics(db, static_cast<Slot>(slot), sources);
                    } catch (const render::FontNotLoaded&) {
                        deferred[worker].push_back(static_cast<Slot>(slot));
                    }
                }
            }
        } catch (...) {
            failed = true;  // the others stop too
            throw;
        }
    });
    for (const std::vector<Slot>& waiting : deferred)
        for (Slot slot : waiting)
            makeGraphics(db, slot, own);
}

void Scene::forgetBlocks(Slot slot)
{
    for (AcDbObjectId block : m_items[slot].blocks) {
        const auto found = m_showing.find(block.stub());
        if (found != m_showing.end())
            found->second.erase(slot);
    }
    m_items[slot].blocks.clear();
}

void Scene::build(const db::DatabaseImpl& db, Slot slot, std::vector<Box>* dirty)
{
    Item& item = m_items[slot];
    if (item.live && item.graphics.box)
        dirty->push_back(*item.graphics.box);
    forgetBlocks(slot);
    makeGraphics(db, slot, GraphicsSources{*m_hidden, *m_text, m_styles.get()});
    for (AcDbObjectId block : item.blocks)
        m_showing[block.stub()].insert(slot);
    if (item.live && item.graphics.box) {
        dirty->push_back(*item.graphics.box);
        m_index.insert(slot, *item.graphics.box);
    } else {
        m_index.remove(slot);
    }
}

void Scene::dependentsOf(AcDbObjectId block, std::unordered_set<Slot>& rebuild) const
{
    const auto found = m_showing.find(block.stub());
    if (found != m_showing.end())
        rebuild.insert(found->second.begin(), found->second.end());
}

void Scene::changedObject(const db::DatabaseImpl& db, AcDbObjectId id, std::unordered_set<Slot>& rebuild)
{
    if (const auto found = m_slotOf.find(id.stub()); found != m_slotOf.end()) {
        rebuild.insert(found->second);
        return;
    }
    const AcDbObject* object = db.peek(id);
    if (!object)
        return;
    if (AcDbTextStyleTableRecord::cast(object)) {
        for (Slot slot = 0; slot < m_items.size(); ++slot)
            if (!m_items[slot].graphics.texts.empty())
                rebuild.insert(slot);
        return;
    }
    if (AcDbBlockTableRecord::cast(object)) {
        // Entities appended to the space come as changes of their own.
        if (id != m_space)
            dependentsOf(id, rebuild);
        return;
    }
    if (!AcDbEntity::cast(object))
        return;
    const AcDbObjectId owner = object->ownerId();
    if (owner == m_space) {
        const Slot slot = static_cast<Slot>(m_items.size());
        m_items.push_back(Item{id, {}, {}, false});
        m_slotOf.emplace(id.stub(), slot);
        rebuild.insert(slot);
    } else if (AcDbBlockReference::cast(db.peek(owner))) {
        changedObject(db, owner, rebuild);  // an attribute shows through its reference
    } else if (AcDbBlockTableRecord::cast(db.peek(owner))) {
        dependentsOf(owner, rebuild);
    }
}

std::vector<Box> Scene::update(const AcDbDatabase& drawing, const std::vector<AcDbObjectId>& changed)
{
    const db::DatabaseImpl& db = wb::db::impl(drawing);
    std::unordered_set<Slot> rebuild;
    for (AcDbObjectId id : changed)
        changedObject(db, id, rebuild);
    std::vector<Box> dirty;
    for (Slot slot : rebuild)
        build(db, slot, &dirty);
    return dirty;
}

bool Scene::lineweightsShown() const { return m_styles && m_styles->lineweightsShown(); }

const render::TextLayout* Scene::layoutOf(const TextGraphic& text) const
{
    if (text.laidOut)
        return text.layout.get();
    const auto* entity = m_drawing ? AcDbEntity::cast(wb::db::impl(*m_drawing).peek(text.entity)) : nullptr;
    if (!entity || !m_text)
        return nullptr;
    std::optional<render::TextLayout> layout = render::layoutEntityText(*entity, *m_text, text.showsValue);
    text.laidOut = true;
    if (!layout)
        return nullptr;
    const Affine2& m = text.toWorld;
    layout->transform(QTransform(m.a, m.c, m.b, m.d, m.tx, m.ty));
    text.layout = std::make_shared<const render::TextLayout>(std::move(*layout));
    return text.layout.get();
}

void Scene::itemsIn(const Box& region, std::vector<const Item*>& out) const
{
    std::vector<SpatialIndex::Item> found;
    m_index.query(region, found);
    out.reserve(out.size() + found.size());
    // Slots are in drawing order: many found are put in order by marking them, a few by sorting.
    if (found.size() < MARKED_FROM || found.size() < m_items.size() / 64) {
        std::sort(found.begin(), found.end());
        for (Slot slot : found)
            out.push_back(&m_items[slot]);
        return;
    }
    std::vector<std::uint64_t> marked((m_items.size() + 63) / 64);
    for (Slot slot : found)
        marked[slot / 64] |= std::uint64_t{1} << (slot % 64);
    for (std::size_t word = 0; word < marked.size(); ++word)
        for (std::uint64_t bits = marked[word]; bits; bits &= bits - 1)
            out.push_back(&m_items[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
}

const Scene::Item* Scene::find(AcDbObjectId id) const
{
    const auto found = m_slotOf.find(id.stub());
    return found != m_slotOf.end() && m_items[found->second].live ? &m_items[found->second] : nullptr;
}

AcDbObjectId Scene::topmostAt(Vec2 p, double aperture) const
{
    std::vector<const Item*> near;
    itemsIn({{p.x - aperture, p.y - aperture}, {p.x + aperture, p.y + aperture}}, near);
    for (auto it = near.rbegin(); it != near.rend(); ++it)
        if (distanceTo((*it)->graphics, p) <= aperture)
            return (*it)->id;
    return {};
}

std::vector<AcDbObjectId> Scene::selectIn(const Box& window, bool crossing) const
{
    std::vector<const Item*> near;
    itemsIn(window, near);
    std::vector<AcDbObjectId> out;
    for (const Item* item : near)
        if (crossing ? touches(item->graphics, window) : liesInside(item->graphics, window))
            out.push_back(item->id);
    return out;
}

std::optional<Box> Scene::extents() const
{
    std::optional<Box> box = m_sheet;
    for (const Item& item : m_items) {
        if (!item.live || !item.graphics.box)
            continue;
        if (box) {
            box->add(item.graphics.box->min);
            box->add(item.graphics.box->max);
        } else {
            box = item.graphics.box;
        }
    }
    return box;
}

}  // namespace wb::gui
