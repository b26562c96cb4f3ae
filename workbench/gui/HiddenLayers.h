// Which layers the view leaves out: those turned off or frozen, and in a viewport those frozen
// in it. Looked up once per layer name, since a drawing asks for the same few names over and over.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace wb::db {
class LayerStates;
}

namespace wb::gui {

class HiddenLayers {
public:
    explicit HiddenLayers(const db::LayerStates& states, std::vector<std::string> frozenHere = {})
        : m_states(states), m_frozenHere(std::move(frozenHere))
    {
    }

    bool hides(const std::string& utf8Layer) const;

private:
    const db::LayerStates& m_states;
    std::vector<std::string> m_frozenHere;
    mutable std::unordered_map<std::string, bool> m_known;
};

}  // namespace wb::gui
