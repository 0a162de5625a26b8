#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace Engine {

/// Base of a component `T` whose live instances another part of the engine walks. An override of `Enabled` or
/// `Disabled` calls this one.
template <class T>
class LiveListed : public Component {
public:
    /// In the order in which they became live.
    static std::span<T* const> AllLive() { return WorldState<List>().items; }

    void Enabled() override { WorldState<List>().items.push_back(static_cast<T*>(this)); }
    void Disabled() override { std::erase(WorldState<List>().items, static_cast<T*>(this)); }

private:
    struct List {
        std::vector<T*> items;
    };
};

}  // namespace Engine
