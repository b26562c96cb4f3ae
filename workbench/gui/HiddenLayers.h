// Which layers the view leaves out: those turned off. Looked up once per layer name, since a
// drawing asks for the same few names over and over.
#pragma once
#include <string>
#include <unordered_map>

namespace wb::db {
class LayerStates;
}

namespace wb::gui {

class HiddenLayers {
public:
    explicit HiddenLayers(const db::LayerStates& states) : m_states(states) {}

    bool hides(const std::string& utf8Layer) const;

private:
    const db::LayerStates& m_states;
    mutable std::unordered_map<std::string, bool> m_known;
};

}  // namespace wb::gui
