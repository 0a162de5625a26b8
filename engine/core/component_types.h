#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/core/component.h"

namespace Engine::Detail {

inline constexpr size_t MaxComponentTypes = 1024;

uint16_t NewComponentTypeId();

template <class T>
uint16_t ComponentTypeId() {
    static const uint16_t id = NewComponentTypeId();
    return id;
}

/// `dynamic_cast` that remembers which concrete types are no `T`, since that is the slow and common answer.
template <class T>
T* CastComponent(Component* component, uint16_t typeId) {
    if (typeId == ComponentTypeId<T>()) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
    }
    static constinit std::array<std::atomic<bool>, MaxComponentTypes> isUnrelated{};
    if (isUnrelated[typeId].load(std::memory_order_relaxed)) return nullptr;
    T* const result = dynamic_cast<T*>(component);
    if (!result) isUnrelated[typeId].store(true, std::memory_order_relaxed);
    return result;
}

template <class Method>
concept Inherited = std::is_same_v<Method, void (Component::*)()>;

/// Components that leave a hook alone cost nothing in its pass.
template <class T>
constexpr std::array<bool, HookCount> OverriddenHooks() {
    constexpr bool keepsFixedUpdate = requires {
        requires Inherited<decltype(&T::FixedUpdate)>;
    };
    constexpr bool keepsUpdate = requires {
        requires Inherited<decltype(&T::Update)>;
    };
    constexpr bool keepsLateUpdate = requires {
        requires Inherited<decltype(&T::LateUpdate)>;
    };
    return {!keepsFixedUpdate, !keepsUpdate, !keepsLateUpdate};
}

}  // namespace Engine::Detail
