// The layers' states by name (compared without regard to case): on or off, frozen or thawed,
// locked, colour and linetype; a layer not listed is on, thawed, unlocked, colour 7, Continuous.
// Views hide the entities of layers that are off or frozen; editing commands leave those of
// locked layers alone. The revision counts changes, so views know to redraw.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "workbench/db/SymbolName.h"

namespace wb::db {

struct LayerState {
    bool off = false;
    bool locked = false;
    bool frozen = false;
    int colour = 7;  // ACI, 1 to 255
    std::string linetype = "Continuous";

    bool hidden() const { return off || frozen; }
    bool operator==(const LayerState&) const = default;
};

class LayerStates {
public:
    LayerState get(const std::string& utf8Name) const
    {
        for (const auto& [name, state] : m_states)
            if (sameSymbolName(name, utf8Name))
                return state;
        return {};
    }
    void set(const std::string& utf8Name, LayerState state)
    {
        ++m_revision;
        for (auto& [name, kept] : m_states)
            if (sameSymbolName(name, utf8Name)) {
                kept = state;
                return;
            }
        m_states.emplace(utf8Name, state);
    }
    const std::map<std::string, LayerState>& all() const { return m_states; }
    std::uint64_t revision() const { return m_revision; }
    // Undo and redo: the states trade places with `kept`, and views redraw.
    void swapStates(LayerStates& kept)
    {
        std::swap(m_states, kept.m_states);
        ++m_revision;
    }

private:
    std::map<std::string, LayerState> m_states;  // by name as first written
    std::uint64_t m_revision = 0;
};

}  // namespace wb::db
