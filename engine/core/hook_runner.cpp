/*
 * Keeps one list of components per hook and walks it in each pass. Newly live components wait in
 * `_newcomers` until `StartNewcomers` has started and listed them. Each component stores its index
 * in each list, so removal needs no search: it blanks the entry, and `CloseGaps` compacts the list
 * before that hook's next pass.
 */
#include "engine/core/hook_runner.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

template <void (Component::*Call)()>
void CallAll(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component) Log::Guarded([component] { (component->*Call)(); });
    }
}

}  // namespace

void HookRunner::Remove(Component& component) {
    for (size_t hook = 0; hook < HookCount; ++hook) {
        const uint32_t slot = std::exchange(component._hookSlots[hook], Component::NoSlot);
        if (slot == Component::NoSlot) continue;
        _lists[hook].components[slot] = nullptr;
        _lists[hook].hasGaps = true;
    }
}

void HookRunner::StartNewcomers() {
    for (size_t i = 0; i < _newcomers.size(); ++i) {  // a Start may add more
        Component* const component = _newcomers[i].Get();
        // Skips a component that was destroyed or is no longer live. Becoming live again queues it
        // anew.
        if (!component || !component->_isLive) continue;
        if (!std::exchange(component->_isStarted, true)) Log::Guarded([component] { component->Start(); });

        // `Start` may have disabled the component, so liveness is checked again. The slot check
        // keeps one that was queued twice from being listed twice.
        for (size_t hook = 0; hook < HookCount && component->_isLive; ++hook) {
            if (!component->_overridesHook[hook] || component->_hookSlots[hook] != Component::NoSlot) continue;
            component->_hookSlots[hook] = static_cast<uint32_t>(_lists[hook].components.size());
            _lists[hook].components.push_back(component);
        }
    }
    _newcomers.clear();
}

void HookRunner::Run(Hook hook) {
    StartNewcomers();
    const auto index = static_cast<size_t>(hook);
    CloseGaps(index);
    switch (hook) {
        case Hook::FixedUpdate: return CallAll<&Component::FixedUpdate>(_lists[index].components);
        case Hook::Update: return CallAll<&Component::Update>(_lists[index].components);
        case Hook::LateUpdate: return CallAll<&Component::LateUpdate>(_lists[index].components);
    }
}

void HookRunner::CloseGaps(size_t hook) {
    List& list = _lists[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // Entries have moved, so their slots must follow: in [A, null, B], B goes from slot 2 to 1.
    for (uint32_t slot = 0; Component * component : list.components) component->_hookSlots[hook] = slot++;
}

}  // namespace Engine
