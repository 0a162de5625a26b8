#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Engine {

/// Calls the per-frame hooks of a world's live components, in the order in which they became live.
class HookRunner {
public:
    /// The component joins before the next pass, after its `Start`.
    void Add(Component& component) { _newcomers.emplace_back(component); }
    void Remove(Component& component);

    void StartNewcomers();
    void Run(Hook hook);

private:
    /// Removal leaves a gap, so that a pass under way keeps its place.
    struct List {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void CloseGaps(size_t hook);

    std::array<List, HookCount> _lists;
    std::vector<Ref<Component>> _newcomers;
};

}  // namespace Engine
