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
    const bool hidden = m_states.get(utf8Layer).hidden();
    m_known.emplace(utf8Layer, hidden);
    return hidden;
}

}  // namespace wb::gui
