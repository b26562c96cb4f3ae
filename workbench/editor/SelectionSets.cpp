#include "workbench/editor/SelectionSets.h"

namespace wb::editor {
namespace {

// The second word of every set name this host gives out.
constexpr Adesk::LongPtr SET_MARK = 0x5e7;

}  // namespace

void SelectionSets::create(std::vector<AcDbObjectId> entities, ads_name name)
{
    const Adesk::LongPtr serial = m_next++;
    m_sets.emplace(serial, std::move(entities));
    name[0] = serial;
    name[1] = SET_MARK;
}

const std::vector<AcDbObjectId>* SelectionSets::find(const ads_name name) const
{
    if (name[1] != SET_MARK)
        return nullptr;
    const auto it = m_sets.find(name[0]);
    return it == m_sets.end() ? nullptr : &it->second;
}

bool SelectionSets::free(const ads_name name)
{
    return name[1] == SET_MARK && m_sets.erase(name[0]) > 0;
}

}  // namespace wb::editor
