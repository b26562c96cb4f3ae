// Which entities lie in a region, without looking at the others: a loose quadtree over the
// boxes of the entities. An item sits in the deepest cell whose doubled square holds its box, so
// inserting and removing touch one cell and a query visits only cells near the region. Items
// outside the tree's square (added after it was laid out) are kept aside and always tested.
#pragma once
#include <cstdint>
#include <vector>

#include "workbench/geom/Box.h"

namespace wb::gui {

class SpatialIndex {
public:
    using Item = std::uint32_t;

    // Lays the tree out over `bounds` and forgets every item.
    void reset(const geom::Box& bounds);
    void insert(Item item, const geom::Box& box);
    void remove(Item item);
    bool contains(Item item) const { return item < m_cellOf.size() && m_cellOf[item] != NOT_HELD; }
    // Appends the items whose boxes meet `region` (in no particular order).
    void query(const geom::Box& region, std::vector<Item>& out) const;
    std::size_t size() const { return m_count; }

private:
    static constexpr std::int32_t NOT_HELD = -2;
    static constexpr std::int32_t OUTSIDE = -1;
    static constexpr std::size_t SPLIT_AT = 16;
    static constexpr int MAX_DEPTH = 20;

    struct Cell {
        geom::Vec2 center;
        double half = 0.0;  // half the side of the cell's own square; items may reach twice as far
        int depth = 0;
        std::int32_t firstChild = -1;
        std::vector<Item> items;
    };

    std::int32_t cellFor(const geom::Box& box);
    void split(std::int32_t cell);
    static int quadrant(const Cell& cell, geom::Vec2 p);
    void place(Item item, std::int32_t cell);
    void unplace(Item item);
    void queryCell(std::int32_t cell, const geom::Box& region, std::vector<Item>& out) const;

    std::vector<Cell> m_cells;
    std::vector<Item> m_outside;
    std::vector<geom::Box> m_boxes;     // by item
    std::vector<std::int32_t> m_cellOf;   // by item
    std::size_t m_count = 0;
};

}  // namespace wb::gui
