#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// The components of one type that exist in the match, in the order of their creation.
template <class T>
class ComponentsContainer {
public:
    static const std::vector<T*>& List() { return Entries(); }
    /// A copy, for a walk that may create more of them.
    static std::vector<T*> ListIterator() { return Entries(); }

    /// Throws when there is none.
    static T& First() {
        if (List().empty()) {
            Log::Error("No component found for type T");
            throw std::out_of_range("The registry holds no element");
        }
        return *List().front();
    }

    static void AddComponent(T& component) { Entries().push_back(&component); }
    static bool RemoveComponent(T& component) { return std::erase(Entries(), &component) > 0; }

private:
    static std::vector<T*>& Entries() { return WorldState<ComponentsContainer>()._entries; }

    std::vector<T*> _entries;
};

/// A component that can be found through `ComponentsContainer<T>`, from its creation to its destruction.
template <class T>
class GameComponent : public Component {
public:
    void Created() final { ComponentsContainer<T>::AddComponent(static_cast<T&>(*this)); }
    void Destroyed() override { ComponentsContainer<T>::RemoveComponent(static_cast<T&>(*this)); }
};

}  // namespace Aerovant::Gameplay::inline GameplayControllers
