#include "workbench/gui/SpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace wb::gui {
namespace {

using geom::Box;
using geom::Vec2;

bool meets(const Box& a, const Box& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Vec2 middle(const Box& b) { return {(b.min.x + b.max.x) / 2.0, (b.min.y + b.max.y) / 2.0}; }
double halfExtent(const Box& b) { return std::max(b.max.x - b.min.x, b.max.y - b.min.y) / 2.0; }

// The square a cell's items may reach: its own square doubled about its centre.
Box looseSquare(Vec2 center, double half)
{
    return {{center.x - 2.0 * half, center.y - 2.0 * half}, {center.x + 2.0 * half, center.y + 2.0 * half}};
}

bool fitsLoosely(Vec2 center, double half, const Box& box)
{
    const Vec2 m = middle(box);
    return std::fabs(m.x - center.x) <= half && std::fabs(m.y - center.y) <= half && halfExtent(box) <= half;
}

}  // namespace

void SpatialIndex::reset(const Box& bounds)
{
    m_cells.clear();
    m_outside.clear();
    m_boxes.clear();
    m_cellOf.clear();
    m_count = 0;
    double half = halfExtent(bounds);
    if (!(half > 0.0) || !std::isfinite(half))
        half = 1.0;
    m_cells.push_back(Cell{middle(bounds), half, 0, -1, {}});
}

int SpatialIndex::quadrant(const Cell& cell, Vec2 p)
{
    return (p.x >= cell.center.x ? 1 : 0) + (p.y >= cell.center.y ? 2 : 0);
}

void SpatialIndex::split(std::int32_t index)
{
    const std::int32_t first = static_cast<std::int32_t>(m_cells.size());
    const Cell parent = m_cells[index];
    const double half = parent.half / 2.0;
    for (int q = 0; q < 4; ++q) {
        const Vec2 c{parent.center.x + ((q & 1) ? half : -half), parent.center.y + ((q & 2) ? half : -half)};
        m_cells.push_back(Cell{c, half, parent.depth + 1, -1, {}});
    }
    m_cells[index].firstChild = first;
    // Items that fit a child move down; the others stay.
    std::vector<Item> staying;
    for (Item item : m_cells[index].items) {
        const Box& box = m_boxes[item];
        const std::int32_t child = first + quadrant(m_cells[index], middle(box));
        if (halfExtent(box) <= half) {
            m_cells[child].items.push_back(item);
            m_cellOf[item] = child;
        } else {
            staying.push_back(item);
        }
    }
    m_cells[index].items = std::move(staying);
}

std::int32_t SpatialIndex::cellFor(const Box& box)
{
    if (m_cells.empty() || !fitsLoosely(m_cells[0].center, m_cells[0].half, box) ||
        !std::isfinite(halfExtent(box)))
        return OUTSIDE;
    std::int32_t index = 0;
    for (;;) {
        const Cell& cell = m_cells[index];
        const double childHalf = cell.half / 2.0;
        if (cell.depth >= MAX_DEPTH || halfExtent(box) > childHalf)
            return index;
        if (cell.firstChild < 0) {
            if (cell.items.size() < SPLIT_AT)
                return index;
            split(index);
        }
        index = m_cells[index].firstChild + quadrant(m_cells[index], middle(box));
    }
}

void SpatialIndex::place(Item item, std::int32_t cell)
{
    m_cellOf[item] = cell;
    if (cell == OUTSIDE)
        m_outside.push_back(item);
    else
        m_cells[cell].items.push_back(item);
}

void SpatialIndex::unplace(Item item)
{
    std::vector<Item>& list = m_cellOf[item] == OUTSIDE ? m_outside : m_cells[m_cellOf[item]].items;
    const auto found = std::find(list.begin(), list.end(), item);
    *found = list.back();
    list.pop_back();
    m_cellOf[item] = NOT_HELD;
}

void SpatialIndex::insert(Item item, const Box& box)
{
    if (item >= m_cellOf.size()) {
        m_cellOf.resize(item + 1, NOT_HELD);
        m_boxes.resize(item + 1);
    }
    if (contains(item))
        unplace(item);
    else
        ++m_count;
    m_boxes[item] = box;
    place(item, cellFor(box));
}

void SpatialIndex::remove(Item item)
{
    if (!contains(item))
        return;
    unplace(item);
    --m_count;
}

void SpatialIndex::queryCell(std::int32_t index, const Box& region, std::vector<Item>& out) const
{
    const Cell& cell = m_cells[index];
    if (!meets(looseSquare(cell.center, cell.half), region))
        return;
    for (Item item : cell.items)
        if (meets(m_boxes[item], region))
            out.push_back(item);
    if (cell.firstChild >= 0)
        for (int q = 0; q < 4; ++q)
            queryCell(cell.firstChild + q, region, out);
}

void SpatialIndex::query(const Box& region, std::vector<Item>& out) const
{
    for (Item item : m_outside)
        if (meets(m_boxes[item], region))
            out.push_back(item);
    if (!m_cells.empty())
        queryCell(0, region, out);
}

}  // namespace wb::gui
