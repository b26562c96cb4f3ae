/*
 * Decides from a layer's own state and the viewport's frozen list whether it is left out, and
 * remembers the answer.
 */
#include "workbench/gui/HiddenLayers.h"

#include <algorithm>

#include "workbench/db/LayerStates.h"
#include "workbench/db/SymbolName.h"

namespace wb::gui {

bool HiddenLayers::hides(const std::string& utf8Layer) const
{
    if (m_states.all().empty() && m_frozenHere.empty())
        return false;
    const auto known = m_known.find(utf8Layer);
    if (known != m_known.end())
        return known->second;
    const bool hidden = m_states.get(utf8Layer).hidden() ||
                        std::any_of(m_frozenHere.begin(), m_frozenHere.end(),
                                    [&](const std::string& frozen) { return db::sameSymbolName(frozen, utf8Layer); });
    // Never cleared: after a change of layer states, a new HiddenLayers is needed to see it.
    m_known.emplace(utf8Layer, hidden);
    return hidden;
}

}  // namespace wb::gui
