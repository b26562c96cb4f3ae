#include "workbench/gui/HiddenLayers.h"

#include "workbench/db/LayerStates.h"

namespace wb::gui {

bool HiddenLayers::hides(const std::string& utf8Layer) const
{
    if (m_states.all().empty())
        return false;
    const auto known = m_known.find(utf8Layer);
    if (known != m_known.end())
        return known->second;
    const bool off = m_states.get(utf8Layer).off;
    m_known.emplace(utf8Layer, off);
    return off;
}

}  // namespace wb::gui
